#include "commandes/fichier_local.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "commandes/lien_externe.hpp"
#include "environnement_test.hpp"

namespace korval::commandes {
namespace {

namespace fs = std::filesystem;
using tests::lire_fichier;

// Every test gets its own profile, local data and temporary folders, and a fake
// "xdg-open" first on PATH that records what it was asked to open.
class FichierLocalTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto* nom : {"profil", "local", "tmp", "bin"}) fs::create_directory(racine_.chemin() / nom);
    env_.definir("USERPROFILE", (racine_.chemin() / "profil").string());
    env_.definir("HOME", (racine_.chemin() / "profil").string());
    env_.definir("LOCALAPPDATA", (racine_.chemin() / "local").string());
    env_.definir("XDG_DATA_HOME", std::nullopt);
    env_.definir("TMPDIR", (racine_.chemin() / "tmp").string());
    const auto faux = racine_.chemin() / "bin" / "xdg-open";
    std::ofstream(faux) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << ouvert().string() << ".tmp\"\n"
                        << "mv \"" << ouvert().string() << ".tmp\" \"" << ouvert().string() << "\"\n";
    fs::permissions(faux, fs::perms::owner_all);
    env_.definir("PATH", (racine_.chemin() / "bin").string() + ":/usr/bin:/bin");
  }

  fs::path ouvert() const { return racine_.chemin() / "ouvert.txt"; }
  fs::path documents() const { return racine_.chemin() / "profil" / "Documents"; }

  // The opener runs on its own; wait a little for its trace.
  std::optional<std::string> attendre_ouverture() const {
    for (int essai = 0; essai < 200; ++essai) {
      if (fs::exists(ouvert())) return lire_fichier(ouvert());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  tests::DossierTemporaire racine_;
  tests::Environnement env_;
};

TEST_F(FichierLocalTest, EcritSousDocumentsEtRendLeCheminComplet) {
  const auto chemin = enregistrer_fichier_local(
      {"KORVAL Domaris Pro", "Quittance février.pdf", "JVBERi0xLjQK", false});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  const auto attendu = documents() / "KORVAL Domaris Pro" / "Quittance f_vrier.pdf";
  EXPECT_EQ(*chemin, attendu.string());
  EXPECT_EQ(lire_fichier(attendu), "%PDF-1.4\n");
  EXPECT_FALSE(fs::exists(ouvert()));
}

TEST_F(FichierLocalTest, RemplaceUnFichierDeMemeNomSansLaisserDeTrace) {
  const auto premier = enregistrer_fichier_local({"KORVAL", "bail.txt", "cHJlbWllcg==", false});
  const auto second = enregistrer_fichier_local({"KORVAL", "bail.txt", "c2Vjb25k", false});
  ASSERT_TRUE(premier && second);
  EXPECT_EQ(*premier, *second);
  EXPECT_EQ(lire_fichier(*second), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(documents() / "KORVAL"), fs::directory_iterator()), 1);
}

TEST_F(FichierLocalTest, NomsDangereuxRestentDansLeDossierDeLApplication) {
  const auto chemin = enregistrer_fichier_local({"..", "../secret.txt", "eA", false});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  EXPECT_EQ(*chemin, (documents() / "KORVAL" / "_secret.txt").string());
}

TEST_F(FichierLocalTest, DossierDeBaseSelonLEnvironnement) {
  struct Cas {
    std::optional<std::string> profil, maison, local;
    fs::path attendu;
  };
  const auto r = racine_.chemin();
  const std::vector<Cas> cas = {
      {(r / "profil").string(), (r / "autre").string(), (r / "local").string(), r / "profil" / "Documents"},
      {std::nullopt, (r / "maison").string(), (r / "local").string(), r / "maison" / "Documents"},
      {std::nullopt, std::nullopt, (r / "local").string(), r / "local"},
      {std::nullopt, std::nullopt, std::nullopt, r / "tmp"},
  };
  for (const auto& [profil, maison, local, attendu] : cas) {
    SCOPED_TRACE(attendu.string());
    env_.definir("USERPROFILE", profil);
    env_.definir("HOME", maison);
    env_.definir("LOCALAPPDATA", local);
    EXPECT_EQ(dossier_base_documents(), attendu);
  }
}

TEST_F(FichierLocalTest, Base64InvalideNeCreeRien) {
  const auto resultat = enregistrer_fichier_local({"KORVAL", "bail.pdf", "QU*D", true});
  ASSERT_FALSE(resultat.has_value());
  EXPECT_EQ(resultat.error(), "Caractère base64 invalide");
  EXPECT_FALSE(fs::exists(documents()));
  EXPECT_FALSE(fs::exists(ouvert()));
}

TEST_F(FichierLocalTest, DossierImpossibleACreer) {
  std::ofstream(documents()) << "un fichier à la place du dossier";
  const auto resultat = enregistrer_fichier_local({"KORVAL", "bail.pdf", "QUJD", false});
  ASSERT_FALSE(resultat.has_value());
  EXPECT_TRUE(resultat.error().starts_with("Création dossier impossible : ")) << resultat.error();
  EXPECT_GT(resultat.error().size(), std::string("Création dossier impossible : ").size());
}

TEST_F(FichierLocalTest, EcritureImpossibleLaisseLeDossierPropre) {
  fs::create_directories(documents() / "KORVAL" / "bail.pdf");  // a folder holds the name
  const auto resultat = enregistrer_fichier_local({"KORVAL", "bail.pdf", "QUJD", false});
  ASSERT_FALSE(resultat.has_value());
  EXPECT_TRUE(resultat.error().starts_with("Écriture fichier impossible : ")) << resultat.error();
  EXPECT_EQ(std::distance(fs::directory_iterator(documents() / "KORVAL"), fs::directory_iterator()), 1);
}

TEST_F(FichierLocalTest, OuvreLeFichierApresLAvoirEcrit) {
  const auto chemin = enregistrer_fichier_local({"KORVAL", "bail.pdf", "QUJD", true});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  EXPECT_EQ(attendre_ouverture(), *chemin);
}

TEST_F(FichierLocalTest, EchecDOuvertureNAnnulePasLEnregistrement) {
  env_.definir("PATH", (racine_.chemin() / "vide").string());
  const auto chemin = enregistrer_fichier_local({"KORVAL", "bail.pdf", "QUJD", true});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  EXPECT_EQ(lire_fichier(*chemin), "ABC");
}

TEST_F(FichierLocalTest, OuvreUnLienAutoriseEtRefuseLesAutres) {
  const auto refus = ouvrir_url_externe("http://wa.me/242061234567");
  ASSERT_FALSE(refus.has_value());
  EXPECT_EQ(refus.error(), kRefusLien);

  const std::string lien = "https://wa.me/?text=Bonjour";
  ASSERT_TRUE(ouvrir_url_externe(lien).has_value());
  EXPECT_EQ(attendre_ouverture(), lien);
}

TEST_F(FichierLocalTest, LienSansProgrammeDOuverture) {
  env_.definir("PATH", (racine_.chemin() / "vide").string());
  const auto resultat = ouvrir_url_externe("https://wa.me/?text=Bonjour");
  ASSERT_FALSE(resultat.has_value());
  EXPECT_TRUE(resultat.error().starts_with("Ouverture externe impossible : ")) << resultat.error();
}

}  // namespace
}  // namespace korval::commandes
