// The platform layer's folders, files and lock.
#include "plateforme/plateforme.hpp"

#include <gtest/gtest.h>

#include "environnement_test.hpp"

namespace korval::plateforme {
namespace {

namespace fs = std::filesystem;
using tests::DossierTemporaire;

// Skipped when tests::sous_wine() reports a Wine run. Each case must end with the folder reserved
// to its owner, whether it was absent with its parents or already there with a looser mode, or
// with 0500, which denies the owner writing.
TEST(DossierPrive, CreeOuResserreAuSeulProprietaire) {
  if (tests::sous_wine()) GTEST_SKIP() << tests::kWineSansListeDAcces;
  struct Cas {
    std::string nom;
    // nullopt leaves the folder and its parents uncreated before the call.
    std::optional<fs::perms> existant;  // mode of a folder already there
  };
  const std::vector<Cas> cas = {
      {"absent, parents compris", std::nullopt},
      {"existant en 0755", fs::perms(0755)},
      {"existant en 0777", fs::perms(0777)},
      {"existant en 0500", fs::perms(0500)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A fresh temporary root per case, so no case sees another's folder.
    DossierTemporaire racine;
    const fs::path dossier = racine.chemin() / "KORVAL" / "com.korval.domaris";
    if (c.existant) {
      fs::create_directories(dossier);
      fs::permissions(dossier, *c.existant);
    }
    ASSERT_TRUE(creer_dossier_prive(dossier));
    EXPECT_TRUE(tests::reserve_au_proprietaire(dossier));
  }
}

TEST(DossierPrive, UnFichierALaPlaceEstUneErreur) {
  DossierTemporaire racine;
  // A regular file already at the path makes creer_dossier_prive fail instead of replacing it.
  ASSERT_TRUE(ecrire_fichier(racine.chemin() / "pris", "x"));
  EXPECT_FALSE(creer_dossier_prive(racine.chemin() / "pris"));
}

// 123 "é" at two UTF-8 bytes each is 246 bytes, plus ".pdf" gives 250; 251 'q' plus ".csv" gives
// 255.
TEST(EcrireFichier, NomsLesPlusLongsQueLeSystemeAccepte) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"250 octets UTF-8", [] {
         std::string nom;
         for (int i = 0; i < 123; ++i) nom += "é";
         return nom + ".pdf";
       }()},
      {"255 octets ASCII", std::string(251, 'q') + ".csv"},
  };
  for (const auto& [libelle, nom] : cas) {
    SCOPED_TRACE(libelle);
    DossierTemporaire dossier;
    // The u8string makes the path read the bytes as UTF-8 whatever the narrow encoding.
    const fs::path chemin = dossier.chemin() / std::u8string(nom.begin(), nom.end());
    ASSERT_TRUE(ecrire_fichier(chemin, "premier"));
    // Overwriting an existing file at that name length must succeed and leave only the one entry.
    const auto ecrit = ecrire_fichier_prive(chemin, "second");
    ASSERT_TRUE(ecrit) << ecrit.error();
    EXPECT_EQ(tests::lire_fichier(chemin), "second");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()), 1);
  }
}

TEST(VerrouExclusif, UnSeulDetenteurALaFois) {
  DossierTemporaire dossier;
  const fs::path fichier = dossier.chemin() / "instance.lock";
  {
    // The first holder lives until the end of this block.
    auto premier = VerrouExclusif::prendre(fichier);
    ASSERT_TRUE(premier) << premier.error().message;
    const auto second = VerrouExclusif::prendre(fichier);
    ASSERT_FALSE(second);
    // deja_pris tells a lock held elsewhere apart from any other failure.
    EXPECT_TRUE(second.error().deja_pris);
    EXPECT_FALSE(second.error().message.empty());
  }
  // Released with its holder.
  EXPECT_TRUE(VerrouExclusif::prendre(fichier));
  // A lock file that cannot be created is a refusal of the system, not a holder.
  const auto impossible = VerrouExclusif::prendre(dossier.chemin() / "absent" / "instance.lock");
  // The parent folder "absent" does not exist, so the lock file cannot be created.
  ASSERT_FALSE(impossible);
  EXPECT_FALSE(impossible.error().deja_pris);
}

}  // namespace
}  // namespace korval::plateforme
