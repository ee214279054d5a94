#include "wifi/fichiers_interface.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "environnement_test.hpp"

namespace korval::wifi {
namespace {

namespace fs = std::filesystem;

// A development build folder beside which a secret file lies.
class FichiersInterfaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(secours() / "dossier.d");
    std::ofstream(secours() / "extra.JS") << "export const x = 1;";
    std::ofstream(secours() / "notes.txt") << "notes";
    std::ofstream(secours() / "x..y.txt") << "deux points";
    std::ofstream(racine_.chemin() / "secret.txt") << "secret";
    const auto liens =
        tests::creer_lien_symbolique("notes.txt", secours() / "alias.txt", false) &&
        tests::creer_lien_symbolique("../secret.txt", secours() / "lien-secret.txt", false) &&
        tests::creer_lien_symbolique("/etc/passwd", secours() / "lien-systeme.txt", false) &&
        tests::creer_lien_symbolique(racine_.chemin(), secours() / "sortie", true);
    if (!liens && tests::sous_wine())
      GTEST_SKIP() << "Wine ne crée pas de liens symboliques (CreateSymbolicLinkW répond sans "
                      "créer le lien), que Windows crée en mode développeur : le dossier de "
                      "développement de ce test ne peut pas exister sous Wine";
    ASSERT_TRUE(liens);
  }
  fs::path secours() const { return racine_.chemin() / "dist"; }

  tests::DossierTemporaire racine_;
};

TEST_F(FichiersInterfaceTest, PageDeDepartMarqueePourLesAdressesDeLInterface) {
  for (const char* chemin :
       {"/", "/rejoindre-equipe", "/rejoindre-equipe/", "/rejoindre-equipe/a.b", "/equipe/membres",
        "/api/wifi/mutate", "//", "/v1.2/page"}) {
    SCOPED_TRACE(chemin);
    const auto reponse = servir_interface(chemin, secours());
    EXPECT_EQ(reponse.code, 200);
    EXPECT_EQ(reponse.type, "text/html; charset=utf-8");
    EXPECT_NE(reponse.corps.find(std::string(kMetaHoteWifi) + "</head>"), std::string::npos);
    EXPECT_NE(reponse.corps.find("<div id=\"root\"></div>"), std::string::npos);
  }
}

TEST_F(FichiersInterfaceTest, FichiersEmbarquesPuisDossierDeSecours) {
  struct Cas {
    std::string chemin;
    int code;
    std::string type;
    std::string corps;  // checked when not empty
  };
  const std::vector<Cas> cas = {
      {"/favicon.svg", 200, "image/svg+xml", ""},
      {"//favicon.svg", 200, "image/svg+xml", ""},
      {"/extra.JS", 200, "application/javascript; charset=utf-8", "export const x = 1;"},
      {"/notes.txt", 200, "application/octet-stream", "notes"},
      {"/assets/absent.js", 404, "text/plain", "Not Found"},
      {"/rejoindre-equipe.html", 404, "text/plain", "Not Found"},
      {"/../secret.txt", 404, "text/plain", "Not Found"},
      {"/assets/../../secret.txt", 404, "text/plain", "Not Found"},
      {"/x..y.txt", 404, "text/plain", "Not Found"},
      {"/dossier.d", 404, "text/plain", "Not Found"},
      // Links are followed only while they stay inside the folder.
      {"/alias.txt", 200, "application/octet-stream", "notes"},
      {"/lien-secret.txt", 404, "text/plain", "Not Found"},
      {"/lien-systeme.txt", 404, "text/plain", "Not Found"},
      {"/sortie/secret.txt", 404, "text/plain", "Not Found"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.chemin);
    const auto reponse = servir_interface(c.chemin, secours());
    EXPECT_EQ(reponse.code, c.code);
    EXPECT_EQ(reponse.type, c.type);
    if (c.corps.empty()) {
      EXPECT_FALSE(reponse.corps.empty());
    } else {
      EXPECT_EQ(reponse.corps, c.corps);
    }
  }
}

// Started from a folder that has a build folder beside it, as a development
// checkout has: the application serves only what it embeds.
TEST_F(FichiersInterfaceTest, SansLOptionDeDeveloppementRienQueLesFichiersEmbarques) {
  fs::create_directory(racine_.chemin() / "travail");
  const fs::path avant = fs::current_path();
  fs::current_path(racine_.chemin() / "travail");
  const auto dossier = OptionsWifi::par_defaut().dossier_secours;
  for (const char* chemin : {"/notes.txt", "/lien-secret.txt", "/lien-systeme.txt", "/alias.txt"}) {
    SCOPED_TRACE(chemin);
    EXPECT_EQ(servir_interface(chemin, dossier).code, 404);
  }
  EXPECT_EQ(servir_interface("/favicon.svg", dossier).code, 200);
  fs::current_path(avant);
}

TEST(MarquerPage, AvantChaqueFinDEnteteSinonEnTete) {
  const std::string meta(kMetaHoteWifi);
  EXPECT_EQ(marquer_page("<html><head></head><body></body></html>"),
            "<html><head>" + meta + "</head><body></body></html>");
  EXPECT_EQ(marquer_page("<head></head><template></head></template>"),
            "<head>" + meta + "</head><template>" + meta + "</head></template>");
  EXPECT_EQ(marquer_page("<p>sans en-tête</p>"), meta + "<p>sans en-tête</p>");
  EXPECT_EQ(marquer_page("</HEAD>"), meta + "</HEAD>");
}

}  // namespace
}  // namespace korval::wifi
