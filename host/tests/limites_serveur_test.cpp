// The server's limits that need no socket: the names it answers to, its places
// per device and in all, the body bytes held at once, and the size of a body's
// JSON tree.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "wifi/hote_autorise.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/places_connexion.hpp"

namespace korval::wifi {
namespace {

TEST(HoteAutorise, AdressesIpEtNomDeLaMachineSeulement) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"192.168.1.20", true},         {"192.168.1.20:47820", true},
      {"10.0.0.1:80", true},          {"Poste-Bailleur", true},
      {"poste-bailleur.LOCAL:47821", true},
      {"256.1.1.1", false},           {"192.168.1", false},
      {"192.168.1.20.5", false},      {"1.2.3.4:", false},
      {"1.2.3.4:80x", false},         {"0x7f.0.0.1", false},
      {"1234.1.1.1", false},          {"attaquant.example", false},
      {"poste-bailleur.attaquant.example", false},
      {"poste-bailleur.local.attaquant.example", false},
      {"localhost", false},           {"", false},
      {"[::1]:47820", false},
  };
  for (const auto& [hote, autorise] : cas)
    EXPECT_EQ(hote_autorise(hote, "poste-bailleur"), autorise) << hote;
  EXPECT_FALSE(hote_autorise("poste-bailleur", std::nullopt));
  EXPECT_TRUE(hote_autorise("127.0.0.1", std::nullopt));
}

TEST(PlacesConnexion, HuitParAppareilSoixanteQuatreEnToutRenduesEnPartant) {
  PlacesConnexion places;
  std::vector<std::optional<PlacesConnexion::Place>> prises;
  for (unsigned i = 0; i < kConnexionsParAdresseMax; ++i)
    prises.push_back(*places.prendre("10.0.0.1"));
  EXPECT_EQ(places.prendre("10.0.0.1").error(), kTexteAppareilOccupe);
  for (int appareil = 2; prises.size() < kConnexionsMax; ++appareil)
    if (auto place = places.prendre("10.0.0." + std::to_string(appareil)))
      prises.push_back(std::move(*place));
  EXPECT_EQ(places.prendre("10.0.0.99").error(), kTexteServeurOccupe);
  prises.front().reset();
  EXPECT_TRUE(places.prendre("10.0.0.99").has_value());
  EXPECT_TRUE(places.prendre("10.0.0.1").has_value());
}

TEST(PlacesConnexion, OctetsDeCorpsEnVolBornes) {
  PlacesConnexion places;
  auto premiere = places.reserver(kOctetsEnVolMax - 10);
  ASSERT_TRUE(premiere.has_value());
  EXPECT_FALSE(places.reserver(11).has_value());
  EXPECT_TRUE(places.reserver(10).has_value());  // given back at once
  premiere.reset();
  EXPECT_TRUE(places.reserver(kOctetsEnVolMax).has_value());
}

TEST(AnalyserJson, BudgetDeValeurs) {
  std::string liste = "[";
  for (int i = 0; i < 30; ++i) liste += i ? ",{}" : "{}";
  liste += "]";
  EXPECT_TRUE(analyser_json(liste, 31).has_value());
  EXPECT_EQ(analyser_json(liste, 30).error(), "plus de 30 valeurs");
  EXPECT_TRUE(analyser_json(liste).has_value());  // no budget: the owner's own snapshot
  std::string corps = R"({"a":[)";
  for (std::size_t i = 0; i < kNoeudsCorpsMax; ++i) corps += i ? ",0" : "0";
  corps += "]}";
  EXPECT_EQ(objet_du_corps(corps), json::object());
}

}  // namespace
}  // namespace korval::wifi
