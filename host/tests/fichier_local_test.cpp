#include "commandes/fichier_local.hpp"

#include "fichier_local_test.hpp"

namespace korval::commandes {
namespace {

namespace fs = std::filesystem;
using tests::FichierLocalTest;
using tests::lire_fichier;

std::ptrdiff_t nombre_de_fichiers(const fs::path& dossier) {
  return std::distance(fs::directory_iterator(dossier), fs::directory_iterator());
}

TEST_F(FichierLocalTest, EcritDansLeDossierDeLApplicationEtRendLeCheminComplet) {
  const auto chemin =
      enregistrer_fichier_local({"Quittance février.pdf", "JVBERi0xLjQK", false});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  const auto attendu = documents() / "KORVAL Domaris Pro" / "Quittance f_vrier.pdf";
  EXPECT_EQ(*chemin, attendu.string());
  EXPECT_EQ(lire_fichier(attendu), "%PDF-1.4\n");
  EXPECT_FALSE(fs::exists(ouvert()));
}

TEST_F(FichierLocalTest, NeRemplaceJamaisUnFichierExistant) {
  const auto dossier = documents() / "KORVAL Domaris Pro";
  fs::create_directories(dossier / "bail (3).csv");  // a folder holds that name too
  std::vector<std::string> chemins;
  for (const char* contenu : {"cHJlbWllcg==", "c2Vjb25k", "dHJvaXNpZW1l"}) {
    const auto chemin = enregistrer_fichier_local({"bail.csv", contenu, false});
    ASSERT_TRUE(chemin.has_value()) << chemin.error();
    chemins.push_back(*chemin);
  }
  EXPECT_EQ(chemins, (std::vector<std::string>{(dossier / "bail.csv").string(),
                                               (dossier / "bail (2).csv").string(),
                                               (dossier / "bail (4).csv").string()}));
  EXPECT_EQ(lire_fichier(dossier / "bail.csv"), "premier");
  EXPECT_EQ(lire_fichier(dossier / "bail (2).csv"), "second");
  EXPECT_EQ(lire_fichier(dossier / "bail (4).csv"), "troisieme");
  EXPECT_EQ(nombre_de_fichiers(dossier), 4);  // no temporary file left behind
}

TEST_F(FichierLocalTest, SeulsLesPdfCsvEtJsonSontEcrits) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"bail.pdf", true},         {"loyers.CSV", true},    {"sauvegarde.json", true},
      {"lanceur.desktop", false}, {"notes.txt", false},    {"programme.exe", false},
      {"sans-extension", false},  {"double.pdf.sh", false}, {"raccourci.pdf.lnk", false},
  };
  for (const auto& [nom, ecrit] : cas) {
    SCOPED_TRACE(nom);
    const auto resultat = enregistrer_fichier_local({nom, "QUJD", false});
    EXPECT_EQ(resultat.has_value(), ecrit);
    if (!ecrit) {
      EXPECT_EQ(resultat.error(), kRefusType);
    }
  }
  EXPECT_EQ(nombre_de_fichiers(documents() / "KORVAL Domaris Pro"), 3);
}

TEST_F(FichierLocalTest, NomsDangereuxRestentDansLeDossierDeLApplication) {
  const auto chemin = enregistrer_fichier_local({"../../Impots/declaration.pdf", "eA", false});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  EXPECT_EQ(*chemin, (documents() / "KORVAL Domaris Pro" / "document-korval.pdf").string());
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
  const auto resultat = enregistrer_fichier_local({"bail.pdf", "QU*D", true});
  ASSERT_FALSE(resultat.has_value());
  EXPECT_EQ(resultat.error(), "Caractère base64 invalide");
  EXPECT_FALSE(fs::exists(documents()));
  EXPECT_FALSE(fs::exists(ouvert()));
}

TEST_F(FichierLocalTest, DossierImpossibleACreer) {
  std::ofstream(documents()) << "un fichier à la place du dossier";
  const auto resultat = enregistrer_fichier_local({"bail.pdf", "QUJD", false});
  ASSERT_FALSE(resultat.has_value());
  EXPECT_TRUE(resultat.error().starts_with("Création dossier impossible : ")) << resultat.error();
  EXPECT_GT(resultat.error().size(), std::string("Création dossier impossible : ").size());
}

}  // namespace
}  // namespace korval::commandes
