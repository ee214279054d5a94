#include "commandes/table_commandes.hpp"

#include <gtest/gtest.h>

#include "commandes/commandes_natives.hpp"
#include "environnement_test.hpp"
#include "wifi/commandes_wifi.hpp"

namespace korval::commandes {
namespace {

class TableCommandesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(table_
                    .enregistrer("essai",
                                 {{"nom", TypeArgument::texte},
                                  {"actif", TypeArgument::booleen},
                                  {"port", TypeArgument::entier}},
                                 [this](const nlohmann::json& arguments)
                                     -> std::expected<nlohmann::json, std::string> {
                                   ++appels_;
                                   if (arguments["nom"] == "refus") return std::unexpected("Refusé : essai");
                                   return nlohmann::json{{"nom", arguments["nom"]}, {"port", arguments["port"]}};
                                 })
                    .has_value());
  }

  TableCommandes table_;
  int appels_ = 0;
};

TEST_F(TableCommandesTest, RendLeTexteJsonDuResultat) {
  const auto resultat = table_.executer("essai", R"({"port":47820,"actif":true,"nom":"Brazzaville é"})");
  ASSERT_TRUE(resultat.has_value()) << resultat.error();
  EXPECT_EQ(*resultat, R"({"nom":"Brazzaville é","port":47820})");
}

TEST_F(TableCommandesTest, TransmetLErreurDeLaCommande) {
  const auto resultat = table_.executer("essai", R"({"nom":"refus","actif":true,"port":1})");
  ASSERT_FALSE(resultat.has_value());
  EXPECT_EQ(resultat.error(), "Refusé : essai");
}

TEST_F(TableCommandesTest, VerifieLAppelAvantDExecuter) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cas = {
      {"inconnue", R"({})", "Commande inconnue : inconnue"},
      {"ESSAI", R"({"nom":"a","actif":true,"port":1})", "Commande inconnue : ESSAI"},
      {"essai", R"([1,2])", "Arguments invalides pour essai : un objet JSON est attendu"},
      {"essai", R"({"nom":)", "Arguments invalides pour essai : un objet JSON est attendu"},
      {"essai", R"({"actif":true,"port":1})", "Argument manquant pour essai : nom"},
      {"essai", R"({"nom":"a","port":1})", "Argument manquant pour essai : actif"},
      {"essai", R"({"nom":5,"actif":true,"port":1})", "Argument invalide pour essai : nom doit être un texte"},
      {"essai", R"({"nom":null,"actif":true,"port":1})", "Argument invalide pour essai : nom doit être un texte"},
      {"essai", R"({"nom":"a","actif":"true","port":1})", "Argument invalide pour essai : actif doit être un booléen"},
      {"essai", R"({"nom":"a","actif":1,"port":1})", "Argument invalide pour essai : actif doit être un booléen"},
      {"essai", R"({"nom":"a","actif":true,"port":1.5})", "Argument invalide pour essai : port doit être un nombre entier"},
      {"essai", R"({"nom":"a","actif":true,"port":"47820"})", "Argument invalide pour essai : port doit être un nombre entier"},
  };
  for (const auto& [commande, arguments, erreur] : cas) {
    SCOPED_TRACE(commande + " " + arguments);
    const auto resultat = table_.executer(commande, arguments);
    ASSERT_FALSE(resultat.has_value());
    EXPECT_EQ(resultat.error(), erreur);
  }
  EXPECT_EQ(appels_, 0);
}

TEST_F(TableCommandesTest, RefuseUnSecondEnregistrementDuMemeNom) {
  const auto resultat = table_.enregistrer("essai", {}, [](const nlohmann::json&) {
    return std::expected<nlohmann::json, std::string>(nullptr);
  });
  ASSERT_FALSE(resultat.has_value());
  EXPECT_EQ(resultat.error(), "Commande déjà enregistrée : essai");
}

TEST(CommandesNatives, DeclarationIdentiqueACelleDeLInterface) {
  TableCommandes table;
  enregistrer_commandes_fichiers(table);
  enregistrer_commande_fenetre(table, [] {});
  wifi::enregistrer_commandes_wifi(table, std::make_shared<wifi::WifiRuntime>(wifi::OptionsWifi{}));
  const auto interface = nlohmann::json::parse(tests::lire_fichier(KORVAL_COMMANDES_WEB));
  EXPECT_EQ(table.description(), interface);
}

TEST(CommandesNatives, ArgumentMalTypeNAtteintPasLeDisque) {
  tests::DossierTemporaire racine;
  tests::Environnement env;
  env.definir("USERPROFILE", racine.chemin().string());
  TableCommandes table;
  enregistrer_commandes_fichiers(table);
  const auto resultat = table.executer(
      "enregistrer_fichier_local",
      R"({"nomFichier":"a.csv","contenuBase64":"QUJD","ouvrirApres":"non"})");
  ASSERT_FALSE(resultat.has_value());
  EXPECT_EQ(resultat.error(),
            "Argument invalide pour enregistrer_fichier_local : ouvrirApres doit être un booléen");
  EXPECT_FALSE(std::filesystem::exists(racine.chemin() / "Documents"));

  const auto ecrit = table.executer(
      "enregistrer_fichier_local",
      R"({"nomFichier":"a.csv","contenuBase64":"QUJD","ouvrirApres":false})");
  ASSERT_TRUE(ecrit.has_value()) << ecrit.error();
  EXPECT_EQ(nlohmann::json::parse(*ecrit), (racine.chemin() / "Documents" / "KORVAL Domaris Pro" / "a.csv").string());
}

}  // namespace
}  // namespace korval::commandes
