// The server end to end over 127.0.0.1: real sockets, real threads.
#include "wifi/serveur.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "client_http.hpp"
#include "plateforme/reseau.hpp"
#include "serveur_wifi.hpp"
#include "assets/politique_securite.hpp"
#include "wifi/fichiers_interface.hpp"
#include "wifi/places_connexion.hpp"
#include "wifi/routes.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;
using tests::echanger;
using tests::requete_http;
using tests::ServeurWifiTest;

std::string tete(int code, std::string_view phrase, std::string_view type, std::size_t longueur) {
  const std::string politique =
      type == kTypeHtml
          ? "\r\nContent-Security-Policy: " + std::string(assets::kPolitiqueSecurite)
          : "";
  return "HTTP/1.1 " + std::to_string(code) + " " + std::string(phrase) +
         "\r\nContent-Type: " + std::string(type) +
         "\r\nContent-Length: " + std::to_string(longueur) + politique +
         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
}

TEST_F(ServeurWifiTest, OptionsEt405) {
  const auto options = requete_http(port_, "OPTIONS", "/api/wifi/mutate");
  EXPECT_EQ(options.tete, tete(204, "No Content", "text/plain", 0));
  EXPECT_EQ(options.corps, "");
  for (const auto& [methode, chemin] :
       std::vector<std::pair<std::string, std::string>>{{"PUT", "/api/wifi/mutate"},
                                                        {"POST", "/api/wifi/info"},
                                                        {"DELETE", "/"},
                                                        {"get", "/"}}) {
    SCOPED_TRACE(methode + " " + chemin);
    const auto reponse = requete_http(port_, methode, chemin);
    EXPECT_EQ(reponse.tete, tete(405, "Method Not Allowed", "text/plain", 18));
    EXPECT_EQ(reponse.corps, "Method Not Allowed");
  }
}

TEST_F(ServeurWifiTest, PageDeDepartMarqueeEt404) {
  for (const auto& [methode, chemin] :
       std::vector<std::pair<std::string, std::string>>{{"GET", "/api/wifi/mutate"},
                                                        {"GET", "/rejoindre-equipe?invite=123456"},
                                                        {"GET", "/equipe/membres"},
                                                        {"HEAD", "/"}}) {
    SCOPED_TRACE(methode + " " + chemin);
    const auto reponse = requete_http(port_, methode, chemin);
    EXPECT_EQ(reponse.tete, tete(200, "OK", "text/html; charset=utf-8", reponse.corps.size()));
    EXPECT_NE(reponse.corps.find(std::string(kMetaHoteWifi) + "</head>"), std::string::npos);
  }
  for (const char* chemin : {"/assets/absent.js", "/../secret.txt", "/%2e%2e/secret.txt",
                             "/assets/..%2F..%2Fsecret.txt"}) {
    SCOPED_TRACE(chemin);
    const auto reponse = requete_http(port_, "GET", chemin);
    EXPECT_EQ(reponse.tete, tete(404, "Not Found", "text/plain", 9));
    EXPECT_EQ(reponse.corps, "Not Found");
  }
}

TEST_F(ServeurWifiTest, TeteDe65536OctetsAbandonneeSansReponse) {
  const auto reponse = echanger(port_, "GET / HTTP/1.1\r\nX: " + std::string(65536, 'a'));
  EXPECT_FALSE(reponse.recue);
  EXPECT_EQ(requete_http(port_, "GET", "/api/wifi/info").code, 200);  // the server goes on
}

TEST_F(ServeurWifiTest, CorpsCoupeALaLongueurAnnoncee) {
  const std::string corps = R"({"code":"123456"})";
  const auto reponse =
      echanger(port_, "POST /api/wifi/rejoindre HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                          std::to_string(corps.size()) + "\r\n\r\n" + corps + "}}]]reste");
  EXPECT_EQ(reponse.code, 200) << reponse.corps;
  EXPECT_EQ(json::parse(reponse.corps)["identifiant"], "nina");
}

TEST_F(ServeurWifiTest, ParcoursDUnCollaborateur) {
  const auto info = requete_http(port_, "GET", "/api/wifi/info");
  EXPECT_EQ(
      info.tete.find("Content-Type: application/json; charset=utf-8\r\n") != std::string::npos,
      true);
  EXPECT_EQ(json::parse(info.corps)["structure_nom"], "SCI Mabiala");
  EXPECT_EQ(requete_http(port_, "GET", "/api/wifi/salt?identifiant=Gael").code, 200);

  const auto jeton = connecter("  GAEL", "aa03", "bb03");
  const auto instantane = requete_http(port_, "GET", "/api/wifi/snapshot", "", jeton);
  ASSERT_EQ(instantane.code, 200);
  EXPECT_EQ(json::parse(instantane.corps)["tables"]["loyers_quittances"][0]["id"], "q1");

  const json mutation = {{"op_uuid", "op-1"},
                         {"type", "upsert"},
                         {"table", "loyers_quittances"},
                         {"record", {{"id", "q1"}, {"montant_total", 1}}},
                         {"base_version", 3}};
  const auto acceptee = requete_http(port_, "POST", "/api/wifi/mutate", mutation.dump(), jeton);
  EXPECT_EQ(acceptee.code, 200) << acceptee.corps;
  EXPECT_EQ(requete_http(port_, "POST", "/api/wifi/mutate", mutation.dump(), jeton)
                    .corps.find("idempotent") != std::string::npos,
            true);

  const json tirage = json::parse(tirer_mutations_wifi(*runtime_));
  EXPECT_EQ(tirage["mutations"].size(), 1u);
  EXPECT_EQ(requete_http(port_, "POST", "/api/wifi/logout", "", jeton).code, 200);
  const auto apres = requete_http(port_, "GET", "/api/wifi/snapshot", "", jeton);
  EXPECT_EQ(apres.code, 401);
  EXPECT_EQ(json::parse(apres.corps)["erreur"], "Session révoquée par le Propriétaire.");
}

TEST_F(ServeurWifiTest, ArretPuisRedemarrageGardeLesSessionsDuFichier) {
  const auto jeton = connecter("bruno", "aa02");
  const auto ancien_port = port_;
  arreter(*runtime_);
  ASSERT_TRUE(tests::attendre_fermeture(ancien_port));
  EXPECT_FALSE(json::parse(etat_serveur_wifi(*runtime_))["actif"].get<bool>());

  {
    std::lock_guard verrou(runtime_->verrou);
    runtime_->etat.sessions = json::array();  // only the file can bring the session back
  }
  demarrer_serveur(0);
  EXPECT_EQ(requete_http(port_, "GET", "/api/wifi/snapshot", "", jeton).code, 200);
  const json etat = json::parse(etat_serveur_wifi(*runtime_));
  EXPECT_TRUE(etat["actif"].get<bool>());
  EXPECT_EQ(etat["url_base"], "http://127.0.0.1:" + std::to_string(port_));
  EXPECT_EQ(etat["sessions"].size(), 1u);
}

TEST_F(ServeurWifiTest, DemarrerEnMarcheNOuvrePasDeSecondPort) {
  const auto premier = port_;
  demarrer_serveur(40000, json{{"structure", {{"nomOrganisme", "Autre"}}}});
  EXPECT_EQ(port_, premier);
  EXPECT_EQ(json::parse(requete_http(port_, "GET", "/api/wifi/info").corps)["structure_nom"],
            "Autre");
}

TEST_F(ServeurWifiTest, ClientTropLentCoupeSansReponse) {
  // One byte a second of a request of 48: the head must be in within its 3 s
  // deadline, so the connection is closed, unanswered, around the 4th byte.
  const std::string octets = "GET /api/wifi/info HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const auto fd = tests::connecter_boucle(port_);
  std::size_t envoyes = 0;
  bool fermee = false;
  std::string recu;
  while (!fermee && envoyes < 15) {
    if (korval::tests::envoyer_brut(fd, &octets[envoyes], 1) != 1) break;
    ++envoyes;
    if (!korval::tests::attendre_lisible(fd, 1000)) continue;
    char morceau[512];
    const auto n = korval::tests::recevoir_brut(fd, morceau, sizeof morceau);
    if (n > 0) recu.append(morceau, static_cast<std::size_t>(n));
    fermee = n <= 0;
  }
  tests::fermer_client(fd);
  EXPECT_TRUE(fermee);
  EXPECT_LE(envoyes, 5u);
  EXPECT_EQ(recu, "");
}

// Waits until a request from this address is served again.
int attendre_servi(std::uint16_t port, const char* depuis) {
  int code = 0;
  for (int essai = 0; essai < 300 && code != 200; ++essai) {
    code = requete_http(port, "GET", "/api/wifi/info", "", "", depuis).code;
    if (code != 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return code;
}

TEST_F(ServeurWifiTest, PlacesParAppareilPuisPourTous) {
  std::vector<korval::tests::SocketClient> inactifs;
  for (unsigned i = 0; i < kConnexionsParAdresseMax; ++i)
    inactifs.push_back(tests::connecter_boucle(port_));
  const auto refusee = requete_http(port_, "GET", "/api/wifi/info");
  EXPECT_EQ(refusee.tete, tete(503, "Service Unavailable", "application/json; charset=utf-8",
                               refusee.corps.size()));
  EXPECT_EQ(json::parse(refusee.corps), json({{"ok", false}, {"erreur", kTexteAppareilOccupe}}));
  // Another device is served meanwhile.
  EXPECT_EQ(requete_http(port_, "GET", "/api/wifi/info", "", "", "127.0.0.2").code, 200);

  // Eight devices holding all their places fill the server: the next one waits.
  for (int appareil = 10; appareil < 17; ++appareil) {
    const std::string adresse = "127.0.0." + std::to_string(appareil);
    for (unsigned i = 0; i < kConnexionsParAdresseMax; ++i)
      inactifs.push_back(tests::connecter_boucle(port_, 0, adresse.c_str()));
  }
  EXPECT_EQ(json::parse(requete_http(port_, "GET", "/api/wifi/info", "", "", "127.0.0.3").corps),
            json({{"ok", false}, {"erreur", kTexteServeurOccupe}}));

  // Heads that never end are dropped after their deadline: the places come back
  // though the idle clients keep their sockets open.
  EXPECT_EQ(attendre_servi(port_, "127.0.0.1"), 200);
  for (const auto fd : inactifs) tests::fermer_client(fd);
}

TEST_F(ServeurWifiTest, HoteAccepteSeulementLesAdressesEtLeNomDeLaMachine) {
  const std::vector<std::pair<std::string, int>> cas = {
      {"Host: 127.0.0.1\r\n", 200},
      {"Host: 192.168.1.20:" + std::to_string(port_) + "\r\n", 200},
      {"Host: Poste-Bailleur\r\n", 200},
      {"Host: poste-bailleur.local:47820\r\n", 200},
      {"Host: attaquant.example\r\n", 400},
      {"Host: poste-bailleur.attaquant.example\r\n", 400},
      {"", 400},
  };
  for (const auto& [entete, code] : cas) {
    SCOPED_TRACE(entete);
    const auto reponse = echanger(port_, "GET /api/wifi/info HTTP/1.1\r\n" + entete + "\r\n");
    EXPECT_EQ(reponse.code, code);
    if (code == 400)
      EXPECT_EQ(json::parse(reponse.corps)["erreur"], std::string(kTexteHoteRefuse));
  }
}

// Bodies beyond their route's limit, and changes from nobody signed in, are
// answered before their bytes are read: the head alone is sent here.
TEST_F(ServeurWifiTest, CorpsRefusesAvantDEtreLus) {
  const auto jeton = connecter("gael", "aa03", "bb03");
  struct Cas {
    std::string route, jeton;
    std::size_t longueur;
    int code;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"/api/wifi/login", "", kCorpsAccesMax + 1, 413, std::string(kTexteRequeteTropGrande)},
      {"/api/wifi/rejoindre", "", 4'194'304, 413, std::string(kTexteRequeteTropGrande)},
      {"/api/wifi/mutate", jeton, kCorpsMutationMax + 1, 413, std::string(kTexteFicheTropGrande)},
      {"/api/wifi/mutate", "", 100'000, 401, "Jeton de session manquant."},
      {"/api/wifi/mutate", "faux", 100'000, 401, "Session inconnue ou expirée."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.route + " " + std::to_string(c.longueur));
    std::string demande = "POST " + c.route + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                          std::to_string(c.longueur) + "\r\n";
    if (!c.jeton.empty()) demande += "Authorization: Bearer " + c.jeton + "\r\n";
    const auto reponse = echanger(port_, demande + "\r\n");
    EXPECT_EQ(reponse.code, c.code);
    EXPECT_EQ(json::parse(reponse.corps)["erreur"], c.erreur);
  }
}

TEST_F(ServeurWifiTest, ChangementAccepteEnregistreAvantLaReponse) {
  const auto jeton = connecter("gael", "aa03", "bb03");
  const json mutation = {{"op_uuid", "op-ecrit"}, {"type", "delete"}, {"table", "mes_logements"}, {"id", "l1"}};
  ASSERT_EQ(requete_http(port_, "POST", "/api/wifi/mutate", mutation.dump(), jeton).code, 200);
  const auto fichier =
      racine_.chemin() / "local" / "KORVAL" / "com.korval.domaris" / "wifi_state.json";
  EXPECT_EQ(json::parse(tests::lire_fichier(fichier))["applied_op_uuids"], json::array({"op-ecrit"}));
}

TEST_F(ServeurWifiTest, UnLecteurArreteNeRetientPersonne) {
  json instantane = tests::instantane_de_test();
  auto& quittances = instantane["tables"]["loyers_quittances"];
  for (int i = 0; i < 16000; ++i)
    quittances.push_back({{"id", "g" + std::to_string(i)}, {"notes", std::string(400, 'n')}});
  ASSERT_TRUE(maj_snapshot_wifi(*runtime_, instantane.dump()));
  const auto jeton = connecter("gael", "aa03", "bb03");

  // A client with a tiny receive buffer that reads nothing of its 6 MB answer: the
  // server is left writing it.
  const auto lent = tests::connecter_boucle(port_, 4096);
  ASSERT_GE(lent, 0);
  const std::string demande =
      "GET /api/wifi/snapshot HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + jeton + "\r\n\r\n";
  ASSERT_EQ(korval::tests::envoyer_brut(lent, demande.data(), demande.size()),
            static_cast<std::ptrdiff_t>(demande.size()));
  ASSERT_TRUE(korval::tests::attendre_lisible(lent, 20000));

  // Meanwhile another collaborator and the owner's commands are served.
  EXPECT_EQ(requete_http(port_, "GET", "/api/wifi/salt?identifiant=alice").code, 200);
  EXPECT_FALSE(connecter("alice", "aa01", "bb01").empty());
  EXPECT_EQ(json::parse(etat_serveur_wifi(*runtime_))["sessions"].size(), 2u);
  EXPECT_TRUE(json::parse(tirer_mutations_wifi(*runtime_))["mutations"].empty());

  // The slow client, reading only now, still gets its whole answer: nothing above
  // waited for its write to give up.
  korval::tests::regler_tampon_reception(lent, 1 << 20);
  std::string brut;
  char morceau[65536];
  for (std::ptrdiff_t n; (n = korval::tests::recevoir_brut(lent, morceau, sizeof morceau)) > 0;)
    brut.append(morceau, static_cast<std::size_t>(n));
  tests::fermer_client(lent);
  const auto reponse = tests::analyser_reponse(brut);
  ASSERT_EQ(reponse.code, 200);
  EXPECT_NE(reponse.tete.find("Content-Length: " + std::to_string(reponse.corps.size()) + "\r\n"),
            std::string::npos);
  EXPECT_EQ(json::parse(reponse.corps)["tables"]["loyers_quittances"].size(), 16001u);
}

// Listening sockets on the ports given; ports already taken elsewhere are busy too.
// Windows refuses an exclusive bind while a connection an earlier server accepted on
// the port is still closing, so each port is tried for a moment.
std::vector<plateforme::Socket> occuper(std::uint16_t premier, std::uint16_t apres_dernier) {
  std::vector<plateforme::Socket> occupes;
  for (std::uint32_t p = premier; p < apres_dernier; ++p)
    for (int essai = 0; essai < 100; ++essai) {
      if (auto socket = plateforme::ouvrir_ecoute("127.0.0.1", static_cast<std::uint16_t>(p))) {
        occupes.push_back(std::move(*socket));
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  return occupes;
}

TEST_F(ServeurWifiTest, PortsOccupes) {
  arreter(*runtime_);
  ASSERT_TRUE(tests::attendre_fermeture(port_));
  {
    const auto occupes = occuper(47820, 47830);
    demarrer_serveur(0);
    EXPECT_TRUE(port_ < 47820 || port_ > 47829) << port_;
    EXPECT_EQ(requete_http(port_, "GET", "/api/wifi/info").code, 200);
    arreter(*runtime_);
    ASSERT_TRUE(tests::attendre_fermeture(port_));
  }
  const auto occupe = occuper(47820, 47821);
  demarrer_serveur(0);
  EXPECT_GT(port_, 47820);
  EXPECT_LE(port_, 47829);
}

}  // namespace
}  // namespace korval::wifi
