// What only the Windows platform layer does: UTF-16 at the system boundary, names
// that Win32 keeps for devices, and opening through cmd's "start" with the
// interpreter's metacharacters in the target.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "commandes/fichier_local.hpp"
#include "fichier_local_test.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::commandes {
namespace {

namespace fs = std::filesystem;
using tests::FichierLocalTest;

TEST_F(FichierLocalTest, ProfilAccentueDeBoutEnBout) {
  const std::string profil = (racine_.chemin() / L"\u00c9lodie Ngoma").string();
  fs::create_directory(racine_.chemin() / L"\u00c9lodie Ngoma");
  env_.definir("USERPROFILE", profil);
  EXPECT_EQ(plateforme::variable_environnement("USERPROFILE"), profil);

  const auto chemin = enregistrer_fichier_local({"bail.pdf", "QUJD", false});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  // UTF-8 for the page; on the disk under its real UTF-16 name.
  const fs::path attendu =
      racine_.chemin() / L"\u00c9lodie Ngoma" / L"Documents" / L"KORVAL Domaris Pro" / L"bail.pdf";
  EXPECT_EQ(*chemin, attendu.string());
  EXPECT_TRUE(fs::exists(attendu));
}

TEST_F(FichierLocalTest, NomsReservesParWindowsRefusesSansRienEcrire) {
  for (const std::string nom : {"CON.pdf", "nul.pdf", "Com1.csv", "LPT9.json", "AUX .pdf"}) {
    SCOPED_TRACE(nom);
    const auto resultat = enregistrer_fichier_local({nom, "QUJD", false});
    ASSERT_FALSE(resultat.has_value()) << *resultat;
    EXPECT_TRUE(resultat.error().starts_with("Écriture fichier impossible : nom réservé"))
        << resultat.error();
    EXPECT_TRUE(fs::is_empty(documents() / "KORVAL Domaris Pro"));
  }
}

// A stand-in program named "a&b.exe", which writes the path it was started from
// into ouvert.txt; and a copy named "b.exe" in the current folder, where the
// interpreter would look for a command "b" if a "&" ever split its line.
class OuvertureWindowsTest : public FichierLocalTest {
protected:
  void SetUp() override {
    FichierLocalTest::SetUp();
    fs::copy_file(KORVAL_TEMOIN_OUVERTURE, programme());
    fs::create_directory(racine_.chemin() / "courant");
    fs::copy_file(KORVAL_TEMOIN_OUVERTURE, racine_.chemin() / "courant" / "b.exe");
    env_.definir("KORVAL_TRACE", ouvert().string());
    ancien_ = fs::current_path();
    fs::current_path(racine_.chemin() / "courant");
  }
  void TearDown() override { fs::current_path(ancien_); }

  fs::path programme() const { return racine_.chemin() / "a&b.exe"; }

  fs::path ancien_;
};

TEST_F(OuvertureWindowsTest, UnNomAvecEsperluetteArriveEntier) {
  ASSERT_TRUE(plateforme::ouvrir_avec_programme_par_defaut(programme().string()));
  EXPECT_EQ(attendre_ouverture(), programme().string());
}

TEST_F(OuvertureWindowsTest, LesMetacaracteresDUnLienNeLancentRien) {
  for (const std::string lien :
       {"https://wa.me/?text=a&b", "https://wa.me/?text=a|b", "https://wa.me/?text=%PATH%^&b",
        "https://wa.me/?text=a)&b&(", "https://wa.me/?text=!KORVAL_CIBLE!&b"}) {
    // Wine's cmd expands "!KORVAL_CIBLE!" again inside the expanded link, without
    // end, and crashes ("Unhandled page fault" in the log); Windows' cmd expands
    // once. Either way nothing but the link is started, which is what is checked.
    SCOPED_TRACE(lien);
    ASSERT_TRUE(plateforme::ouvrir_avec_programme_par_defaut(lien));
  }
  // The interpreters run on their own: give them the time a leak would take.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_FALSE(fs::exists(ouvert()));
}

TEST_F(OuvertureWindowsTest, CibleAvecGuillemetOuCaractereDeControleRefusee) {
  for (const std::string cible : {"https://wa.me/?text=\"&b", "bail\r\n.pdf", ""}) {
    const auto resultat = plateforme::ouvrir_avec_programme_par_defaut(cible);
    ASSERT_FALSE(resultat.has_value()) << cible;
    EXPECT_EQ(resultat.error(), "cible refusée : vide, guillemet ou caractère de contrôle");
  }
}

}  // namespace
}  // namespace korval::commandes
