#include "wifi/protocole.hpp"

#include <gtest/gtest.h>

#include "etat_wifi_test.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

using tests::corps;
using tests::kDebut;

TEST(Info, DecritLHoteAvantEtApresUnInstantane) {
  EtatWifi etat;
  EXPECT_EQ(
      traiter_info(etat).corps,
      R"({"app_nom":"KORVAL","app_version":"1.2.0","mode_principal":true,"revision":1,"structure_nom":"Mon Entreprise"})");
  appliquer_instantane(etat, tests::instantane_de_test());
  EXPECT_EQ(corps(traiter_info(etat)), json({{"mode_principal", true},
                                             {"app_nom", "KORVAL Domaris Pro"},
                                             {"app_version", "1.0.1"},
                                             {"structure_nom", "SCI Mabiala"},
                                             {"revision", 2}}));
  appliquer_instantane(etat, {{"structure", {{"nomOrganisme", 12}}}});
  EXPECT_EQ(corps(traiter_info(etat))["structure_nom"], "Mon Entreprise");
}

TEST(AppliquerInstantane, MembresAbsentsOuMalTypesLaissentLaValeur) {
  auto etat = tests::etat_de_test();
  const EtatWifi avant = etat;
  for (const json& instantane : {json::array(), json("texte"), json::object(),
                                 json({{"app_nom", 5},
                                       {"app_version", nullptr},
                                       {"identifiant_paquet", true},
                                       {"structure", json::array()},
                                       {"comptes", json::object()},
                                       {"invitations", "x"},
                                       {"tables", json::array()},
                                       {"tombstones", 1}})}) {
    SCOPED_TRACE(instantane.dump());
    const auto revision = etat.revision;
    appliquer_instantane(etat, instantane);
    EXPECT_EQ(etat.revision, revision + 1);
    EXPECT_EQ(etat.app_nom, avant.app_nom);
    EXPECT_EQ(etat.identifiant_paquet, avant.identifiant_paquet);
    EXPECT_EQ(etat.structure, avant.structure);
    EXPECT_EQ(etat.comptes, avant.comptes);
    EXPECT_EQ(etat.invitations, avant.invitations);
    EXPECT_EQ(etat.tables, avant.tables);
    EXPECT_EQ(etat.tombstones, avant.tombstones);
  }
}

TEST(AppliquerInstantane, ListesChangeesSurLHoteGardeesJusquAuTirage) {
  auto etat = tests::etat_de_test();
  etat.comptes_modifies = etat.invitations_modifiees = true;
  const json comptes = etat.comptes;
  const json invitations = etat.invitations;
  appliquer_instantane(etat, {{"comptes", json::array()}, {"invitations", json::array()}});
  EXPECT_EQ(etat.comptes, comptes);
  EXPECT_EQ(etat.invitations, invitations);
  tirer_mutations(etat, kDebut);
  appliquer_instantane(etat, {{"comptes", json::array()}, {"invitations", json::array()}});
  EXPECT_TRUE(etat.comptes.empty());
  EXPECT_TRUE(etat.invitations.empty());
}

TEST(Instantane, DonneesVisiblesParLaSession) {
  auto etat = tests::etat_de_test();
  const auto jeton = tests::connecter(etat, "bruno", "aa02");
  const auto reponse = traiter_instantane(etat, jeton, kDebut + 10);
  ASSERT_EQ(reponse.code, 200);
  json compte = tests::instantane_de_test()["comptes"][1];
  compte.erase("sel_hex");
  compte.erase("pin_hash_hex");
  EXPECT_EQ(corps(reponse), json({{"ok", true},
                                  {"revision", etat.revision},
                                  {"structure", etat.structure},
                                  {"compte", compte},
                                  {"tables", etat.tables},
                                  {"tombstones", json::array()}}));
  EXPECT_EQ(etat.sessions[0]["derniere_activite_ms"], kDebut + 10);
  const auto refus = traiter_instantane(etat, "", kDebut);
  EXPECT_EQ(refus.code, 401);
  EXPECT_EQ(corps(refus), json({{"ok", false}, {"erreur", "Jeton de session manquant."}}));
}

TEST(EtatServeur, AdresseDeBaseSeulementEnMarche) {
  auto etat = tests::etat_de_test();
  etat.ip = "192.168.1.20";
  etat.port = 47821;
  tests::connecter(etat, "bruno", "aa02");
  const json arrete = etat_serveur(etat, false, kDebut);
  EXPECT_EQ(arrete["url_base"], "");
  EXPECT_EQ(arrete["sessions"].size(), 1u);
  EXPECT_EQ(etat_serveur(etat, true, kDebut + 300'001),
            json({{"actif", true},
                  {"ip", "192.168.1.20"},
                  {"port", 47821},
                  {"url_base", "http://192.168.1.20:47821"},
                  {"sessions", json::array()},
                  {"revision", etat.revision}}));
}

}  // namespace
}  // namespace korval::wifi
