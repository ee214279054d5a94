#include "commandes/fichier_local.hpp"

#include "fichier_local_test.hpp"

namespace korval::commandes {
namespace {

namespace fs = std::filesystem;
using tests::FichierLocalTest;
using tests::lire_fichier;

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

}  // namespace
}  // namespace korval::commandes
