// A Wi-Fi runtime whose server listens on 127.0.0.1 only, with its state file in a
// temporary folder, for the end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "client_http.hpp"
#include "environnement_test.hpp"
#include "etat_wifi_test.hpp"
#include "wifi/commandes_wifi.hpp"
#include "wifi/serveur.hpp"

namespace korval::wifi::tests {

// Keeps the runtime's local folder inside the test's temporary root, and puts its listening
// address and its only LAN target on loopback, so the tests stay on the machine.
inline OptionsWifi options_boucle_locale(const std::filesystem::path& racine) {
  OptionsWifi options;
  options.dossier_local = racine / "local";
  options.adresse_ecoute = "127.0.0.1";
  options.cibles_lan = {{"127.0.0.1", 80}};
  options.nom_machine = "poste-bailleur";
  return options;
}

class ServeurWifiTest : public ::testing::Test {
protected:
  // Port 0 is asked for, and demarrer_serveur reads back the port actually in use from the
  // returned state.
  void SetUp() override { demarrer_serveur(0); }
  void TearDown() override { arreter(*runtime_); }

  void demarrer_serveur(std::uint16_t port, const json& instantane = instantane_de_test()) {
    const auto etat = demarrer_serveur_wifi(runtime_, port, instantane.dump());
    // ASSERT_TRUE returns only from this helper, so on failure port_ keeps its previous value and
    // the calling test carries on.
    ASSERT_TRUE(etat.has_value()) << etat.error();
    port_ = json::parse(*etat)["port"].get<std::uint16_t>();
  }

  std::string connecter(const std::string& identifiant, const std::string& pin,
                        const std::string& mdp = "") {
    const json corps = {
        {"identifiant", identifiant}, {"pin_hash_hex", pin}, {"mot_de_passe_hash_hex", mdp}};
    const auto reponse = requete_http(port_, "POST", "/api/wifi/login", corps.dump());
    EXPECT_EQ(reponse.code, 200) << reponse.corps;
    // A refused sign-in is reported by the EXPECT above, and the result is "" when the reply has
    // no "token".
    return json::parse(reponse.corps).value("token", "");
  }

  // Declared before runtime_, so it is built first and its path exists when the runtime's options
  // are made; it is also destroyed after the runtime.
  DossierTemporaire racine_;
  std::shared_ptr<WifiRuntime> runtime_ =
      std::make_shared<WifiRuntime>(options_boucle_locale(racine_.chemin()));
  std::uint16_t port_ = 0;
};

}  // namespace korval::wifi::tests
