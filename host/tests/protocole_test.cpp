/*
 * Tests the Wi-Fi protocol handlers working on one EtatWifi: appliquer_instantane merges a
 * snapshot from the host and raises the revision, traiter_info and etat_serveur describe the host,
 * and traiter_instantane serves a session its view, built from partie_commune_instantane plus the
 * session's own account. States come from tests::etat_de_test and tests::instantane_de_test,
 * sessions from tests::connecter, and kDebut is the base time in milliseconds. corps parses a
 * response body so comparisons ignore member order.
 */
#include "wifi/protocole.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "etat_wifi_test.hpp"
#include "wifi/instantane_partage.hpp"
#include "wifi/mutations.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

using tests::corps;
using tests::kDebut;

// A fresh EtatWifi answers with built-in defaults at revision 1; the test snapshot raises it to 2
// and replaces the names and version.
TEST(Info, DecritLHoteAvantEtApresUnInstantane) {
  EtatWifi etat;
  EXPECT_EQ(
      traiter_info(etat).corps,
      R"({"app_nom":"KORVAL","app_version":"1.2.0","mode_principal":true,"revision":1,"structure_nom":"Mon Entreprise"})");
  appliquer_instantane(etat, tests::instantane_de_test());
  // Compared as parsed JSON, so member order does not matter here, unlike the raw string above.
  EXPECT_EQ(corps(traiter_info(etat)), json({{"mode_principal", true},
                                             {"app_nom", "KORVAL Domaris Pro"},
                                             {"app_version", "1.0.1"},
                                             {"structure_nom", "SCI Mabiala"},
                                             {"revision", 2}}));
  // A nomOrganisme that is not a string brings structure_nom back to "Mon Entreprise".
  appliquer_instantane(etat, {{"structure", {{"nomOrganisme", 12}}}});
  EXPECT_EQ(corps(traiter_info(etat))["structure_nom"], "Mon Entreprise");
}

// Snapshots that are not objects, are empty, or hold members of the wrong type change none of the
// checked fields, yet each still raises the revision by one.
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
    // Read inside the loop because every pass raises it.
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

// While the host has unsent changes to accounts and invitations, empty lists in a snapshot do not
// wipe them: invitations stay, and accounts stay but are all marked inactive since none is in the
// owner's list. Once tirer_mutations has drawn the changes, the same snapshot empties both lists.
TEST(AppliquerInstantane, ListesChangeesSurLHoteGardeesJusquAuTirage) {
  auto etat = tests::etat_de_test();
  etat.comptes_modifies = etat.invitations_modifiees = true;
  const json comptes = etat.comptes;
  const json invitations = etat.invitations;
  appliquer_instantane(etat, {{"comptes", json::array()}, {"invitations", json::array()}});
  // The credentials stay; only the owner's suspensions apply (every account is gone).
  json suspendus = comptes;
  for (auto& compte : suspendus) compte["actif"] = false;
  EXPECT_EQ(etat.comptes, suspendus);
  EXPECT_EQ(etat.invitations, invitations);
  tirer_mutations(etat, kDebut);
  appliquer_instantane(etat, {{"comptes", json::array()}, {"invitations", json::array()}});
  EXPECT_TRUE(etat.comptes.empty());
  EXPECT_TRUE(etat.invitations.empty());
}

TEST(Instantane, DonneesVisiblesParLaSession) {
  auto etat = tests::etat_de_test();
  const auto jeton = tests::connecter(etat, "bruno", "aa02");
  // The read records kDebut + 10 as the session's last activity.
  const auto reponse = traiter_instantane(etat, jeton, kDebut + 10);
  ASSERT_EQ(reponse.code, 200);
  // The response carries this account of the test snapshot without its salt and PIN hash.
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
  // An empty token is refused with 401 and an error body.
  const auto refus = traiter_instantane(etat, "", kDebut);
  EXPECT_EQ(refus.code, 401);
  EXPECT_EQ(corps(refus), json({{"ok", false}, {"erreur", "Jeton de session manquant."}}));
}

// Each way the shared members can change, as the host makes it happen.
struct Changement {
  std::string nom;
  std::function<void(EtatWifi&, const std::string& jeton)> appliquer;
};

// For each kind of change, a reader's snapshot after it must differ from the one before and match
// the state's revision, structure, tables and tombstones; reads at kDebut + 1 and + 3 frame the
// writes at kDebut + 2.
TEST(Instantane, LecteurSuivantVoitChaqueChangement) {
  const json fiche = {{"id", "q9"}, {"montant_total", 9}};
  const std::vector<Changement> changements = {
      {"instantané entier",
       [](EtatWifi& e, const std::string&) {
         appliquer_instantane(e, {{"tables", {{"mes_logements", {{{"id", "l1"}}}}}}});
       }},
      {"fiches modifiées",
       [&](EtatWifi& e, const std::string&) {
         appliquer_instantane(e, {{"fiches_modifiees", {{"loyers_quittances", {fiche}}}}});
       }},
      {"fiches supprimées",
       [](EtatWifi& e, const std::string&) {
         appliquer_instantane(e, {{"fiches_supprimees", {{"loyers_quittances", {"q1"}}}}});
       }},
      {"identité et tombstones",
       [](EtatWifi& e, const std::string&) {
         appliquer_instantane(e, {{"structure", {{"nomOrganisme", "SCI Bouenza"}}},
                                  {"tombstones", {{{"table", "mes_logements"}, {"id", "l0"}}}}});
       }},
      {"écriture d'un collaborateur",
       [&](EtatWifi& e, const std::string& jeton) {
         traiter_mutation(e,
                          {{"op_uuid", "op-1"},
                           {"type", "upsert"},
                           {"table", "loyers_quittances"},
                           {"record", fiche}},
                          jeton, kDebut + 2);
       }},
      {"suppression d'un collaborateur",
       [](EtatWifi& e, const std::string& jeton) {
         traiter_mutation(e,
                          {{"op_uuid", "op-2"},
                           {"type", "delete"},
                           {"table", "loyers_quittances"},
                           {"id", "q1"}},
                          jeton, kDebut + 2);
       }},
  };
  for (const auto& changement : changements) {
    SCOPED_TRACE(changement.nom);
    auto etat = tests::etat_de_test();
    const auto jeton = tests::connecter(etat, "gael", "aa03", "bb03");
    const json avant = corps(traiter_instantane(etat, jeton, kDebut + 1));
    changement.appliquer(etat, jeton);
    const json apres = corps(traiter_instantane(etat, jeton, kDebut + 3));
    EXPECT_NE(apres, avant);
    EXPECT_EQ(apres["revision"], etat.revision);
    EXPECT_EQ(apres["structure"], etat.structure);
    EXPECT_EQ(apres["tables"], etat.tables);
    EXPECT_EQ(apres["tombstones"], etat.tombstones);
  }
}

// Two sessions at one revision get the same shared part, unchanged by serving them, and their
// bodies differ only in compte. The account shows its stored identifiant "Gael" though the session
// was opened with "gael".
TEST(Instantane, PartieCommuneEcriteUneFoisParRevision) {
  auto etat = tests::etat_de_test();
  const auto gael = tests::connecter(etat, "gael", "aa03", "bb03");
  const auto bruno = tests::connecter(etat, "bruno", "aa02");
  const auto partage = partie_commune_instantane(etat);
  json pour_gael = corps(traiter_instantane(etat, gael, kDebut + 1));
  json pour_bruno = corps(traiter_instantane(etat, bruno, kDebut + 1));
  EXPECT_EQ(partie_commune_instantane(etat), partage);
  EXPECT_EQ(pour_gael["compte"]["identifiant"], "Gael");
  EXPECT_EQ(pour_bruno["compte"]["identifiant"], "bruno");
  pour_gael.erase("compte");
  pour_bruno.erase("compte");
  EXPECT_EQ(pour_gael, pour_bruno);
  // Even an empty snapshot raises the revision, which is enough to rebuild a different shared
  // part.
  appliquer_instantane(etat, json::object());
  EXPECT_NE(partie_commune_instantane(etat), partage);
}

TEST(EtatServeur, AdresseDeBaseSeulementEnMarche) {
  auto etat = tests::etat_de_test();
  etat.ip = "192.168.1.20";
  etat.port = 47821;
  tests::connecter(etat, "bruno", "aa02");
  // Stopped, the server reports no base address but still lists the open session.
  const json arrete = etat_serveur(etat, false, kDebut);
  EXPECT_EQ(arrete["url_base"], "");
  EXPECT_EQ(arrete["sessions"].size(), 1u);
  // Running, url_base is built from ip and port, and at kDebut + 300'001 the session is no longer
  // listed.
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
