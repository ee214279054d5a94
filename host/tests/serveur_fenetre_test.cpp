// The window's origin on the webview library's backend, over real sockets on
// 127.0.0.1: the embedded files by GET and HEAD, and refusals for everything else.
#include "coquille/serveur_fenetre.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "assets/politique_securite.hpp"
#include "assets/table_assets.hpp"
#include "client_http.hpp"
#include "plateforme/reseau.hpp"

namespace korval::coquille {
namespace {

using wifi::tests::echanger;
using wifi::tests::ReponseHttp;

class ServeurFenetreTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto serveur = ServeurFenetre::ouvrir(0);
    ASSERT_TRUE(serveur) << serveur.error();
    serveur_ = std::move(*serveur);
    hote_ = "127.0.0.1:" + std::to_string(serveur_->port());
  }

  ReponseHttp demander(std::string_view methode, std::string_view chemin,
                       std::optional<std::string> hote = std::nullopt) {
    std::string requete = std::string(methode) + " " + std::string(chemin) + " HTTP/1.1\r\n";
    if (const std::string h = hote.value_or(hote_); !h.empty()) requete += "Host: " + h + "\r\n";
    return echanger(serveur_->port(), requete + "\r\n");
  }

  std::unique_ptr<ServeurFenetre> serveur_;
  std::string hote_;
};

std::string tete(int code, std::string_view phrase, std::string_view type, std::size_t longueur,
                 bool page = false) {
  return "HTTP/1.1 " + std::to_string(code) + " " + std::string(phrase) +
         "\r\nContent-Type: " + std::string(type) +
         "\r\nContent-Length: " + std::to_string(longueur) +
         (page ? "\r\nContent-Security-Policy: " + std::string(assets::kPolitiqueSecurite) : "") +
         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
}

TEST_F(ServeurFenetreTest, DonneLesFichiersEmbarquesParGetEtHead) {
  const std::string page = assets::chercher_asset("/index.html")->octets;
  const std::string type_page = "text/html; charset=utf-8";
  for (const auto& [methode, chemin] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/"}, {"GET", "/index.html"}, {"GET", "/index.html?v=2"}}) {
    SCOPED_TRACE(methode + " " + chemin);
    const auto reponse = demander(methode, chemin);
    EXPECT_EQ(reponse.tete, tete(200, "OK", type_page, page.size(), true));
    EXPECT_EQ(reponse.corps, page);
  }
  const auto tete_seule = demander("HEAD", "/index.html");
  EXPECT_EQ(tete_seule.tete, tete(200, "OK", type_page, page.size(), true));
  EXPECT_EQ(tete_seule.corps, "");

  // Every other embedded file, under its own type and without the page's policy.
  for (const auto& embarque : assets::assets_embarques()) {
    if (embarque.chemin == "/index.html") continue;
    SCOPED_TRACE(std::string(embarque.chemin));
    const auto fichier = assets::chercher_asset(embarque.chemin);
    const auto reponse = demander("GET", embarque.chemin);
    EXPECT_EQ(reponse.tete, tete(200, "OK", fichier->type_contenu, fichier->octets.size()));
    EXPECT_EQ(reponse.corps, fichier->octets);
  }
}

TEST_F(ServeurFenetreTest, RienHorsDesFichiersEmbarques) {
  for (const char* chemin :
       {"/absent.js", "/assets/", "/assets", "//index.html", "/index.html/", "/../index.html",
        "/%2e%2e/index.html", "/assets/../index.html", "/assets/..%2F..%2Fetc%2Fpasswd",
        "/api/wifi/info", "/rejoindre-equipe", "http://127.0.0.1/index.html"}) {
    SCOPED_TRACE(chemin);
    const auto reponse = demander("GET", chemin);
    EXPECT_EQ(reponse.tete, tete(404, "Not Found", "text/plain", 9));
    EXPECT_EQ(reponse.corps, "Not Found");
  }
}

TEST_F(ServeurFenetreTest, SeulsGetEtHeadSontAdmis) {
  for (const char* methode : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH", "get"}) {
    SCOPED_TRACE(methode);
    const auto reponse = demander(methode, "/index.html");
    EXPECT_EQ(reponse.tete, tete(405, "Method Not Allowed", "text/plain", 18));
  }
}

TEST_F(ServeurFenetreTest, HoteAutreQueLaFenetreRefuse) {
  const std::string port = std::to_string(serveur_->port());
  const std::string autre_port =
      std::to_string(serveur_->port() == 65535 ? 1 : serveur_->port() + 1);
  for (const std::string& hote : {"127.0.0.1:" + port, "localhost:" + port, "LocalHost:" + port}) {
    SCOPED_TRACE(hote);
    EXPECT_EQ(demander("GET", "/", hote).code, 200);
  }
  const std::string texte = "Adresse de la fenêtre non reconnue.";
  for (const std::string& hote :
       {std::string(""), std::string("127.0.0.1"), std::string("localhost"),
        "127.0.0.1:" + autre_port, "127.0.0.2:" + port, "192.168.1.20:" + port,
        "attaquant.example:" + port, "localhost.attaquant.example:" + port,
        "127.0.0.1:" + port + ".attaquant.example", "127.0.0.1:0" + port, "[::1]:" + port}) {
    SCOPED_TRACE(hote);
    const auto reponse = demander("GET", "/", hote);
    EXPECT_EQ(reponse.tete, tete(400, "Bad Request", "text/plain", texte.size()));
    EXPECT_EQ(reponse.corps, texte);
  }
}

TEST(ServeurFenetre, PortPrisRefuseEnLeNommant) {
  auto occupant = plateforme::ouvrir_ecoute("127.0.0.1", 0);
  ASSERT_TRUE(occupant) << occupant.error();
  const auto port = *plateforme::port_local(*occupant);
  const auto serveur = ServeurFenetre::ouvrir(port);
  ASSERT_FALSE(serveur);
  EXPECT_TRUE(serveur.error().starts_with("le port " + std::to_string(port) + " de 127.0.0.1"))
      << serveur.error();
}

TEST(ServeurFenetre, ArretFermeLePort) {
  auto serveur = ServeurFenetre::ouvrir(0);
  ASSERT_TRUE(serveur) << serveur.error();
  const auto port = (*serveur)->port();
  EXPECT_EQ(adresse_fenetre(port), "http://127.0.0.1:" + std::to_string(port) + "/");
  serveur->reset();
  EXPECT_TRUE(wifi::tests::attendre_fermeture(port));
}

}  // namespace
}  // namespace korval::coquille
