#include "wifi/mutations.hpp"

#include <gtest/gtest.h>

#include "etat_wifi_test.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/protocole.hpp"
#include "wifi/tailles_fiche.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

using tests::corps;
using tests::kDebut;

class MutationsTest : public ::testing::Test {
protected:
  Reponse muter(const std::string& jeton, const json& mutation, std::int64_t t = kDebut) {
    return traiter_mutation(etat_, mutation, jeton, t);
  }
  static json upsert(std::string op, json record, std::optional<json> base = std::nullopt,
                     bool force = false) {
    json m = {
        {"op_uuid", op}, {"type", "upsert"}, {"table", "loyers_quittances"}, {"record", record}};
    if (base) m["base_version"] = *base;
    if (force) m["force"] = true;
    return m;
  }
  static json suppression(std::string op, std::string id, std::string table = "loyers_quittances") {
    return {{"op_uuid", op}, {"type", "delete"}, {"table", table}, {"id", id}};
  }
  const json& quittance(std::size_t i = 0) { return etat_.tables["loyers_quittances"][i]; }

  EtatWifi etat_ = tests::etat_de_test();
  std::string alice_ = tests::connecter(etat_, "alice", "aa01", "bb01");  // operateur
  std::string bruno_ = tests::connecter(etat_, "bruno", "aa02");          // lecteur
  std::string gael_ = tests::connecter(etat_, "gael", "aa03", "bb03");    // gestionnaire
  std::string max_ = tests::connecter(etat_, "max", "aa06");              // unknown role
};

TEST_F(MutationsTest, VersionSelonLaBaseEtLaFicheTenue) {
  struct Cas {
    std::string nom;
    std::string id;
    std::optional<json> base;
    bool force;
    int code;
    std::uint64_t version;  // stored, or current in the conflict
  };
  const std::vector<Cas> cas = {
      {"nouvelle fiche, base ignorée", "q9", 7, false, 200, 1},
      {"base égale", "q1", 3, false, 200, 4},
      {"base plus grande", "q1", 9, false, 200, 10},
      {"sans base", "q1", std::nullopt, false, 200, 4},
      {"base plus petite", "q1", 2, false, 409, 3},
      {"base plus petite, forcée", "q1", 2, true, 200, 4},
      {"base non entière", "q1", "2", false, 200, 4},
      {"base négative", "q1", -1, false, 200, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto etat = tests::etat_de_test();
    const auto jeton = tests::connecter(etat, "alice", "aa01", "bb01");
    const auto reponse = traiter_mutation(
        etat, upsert("op", {{"id", c.id}, {"montant_total", 1}}, c.base, c.force), jeton, kDebut);
    EXPECT_EQ(reponse.code, c.code) << reponse.corps;
    const json recu = corps(reponse);
    const json& fiche = c.code == 200 ? recu["record"] : recu["current"];
    EXPECT_EQ(fiche["version_enregistrement"], c.version);
  }
}

TEST_F(MutationsTest, ConflitEntreDeuxAppareilsPuisForce) {
  ASSERT_EQ(muter(alice_, upsert("op-a", {{"id", "q1"}, {"montant_total", 1}}, 3)).code, 200);
  const auto conflit = muter(gael_, upsert("op-g", {{"id", "q1"}, {"montant_total", 2}}, 3));
  EXPECT_EQ(conflit.code, 409);
  EXPECT_EQ(corps(conflit),
            json({{"ok", false},
                  {"conflit", true},
                  {"erreur", "Conflit de version : cette fiche a été modifiée ailleurs."},
                  {"current", quittance()},
                  {"revision", etat_.revision}}));
  EXPECT_EQ(quittance()["version_enregistrement"], 4);
  const auto force = muter(gael_, upsert("op-g", {{"id", "q1"}, {"montant_total", 2}}, 3, true));
  ASSERT_EQ(force.code, 200);
  EXPECT_EQ(quittance()["version_enregistrement"], 5);
  EXPECT_EQ(quittance()["montant_total"], 2);
  EXPECT_EQ(etat_.mutations.size(), 2u);
}

TEST_F(MutationsTest, FicheEnregistreeEtMiseEnFile) {
  const auto revision = etat_.revision;
  const auto reponse = muter(alice_,
                             upsert("op-1", {{"id", "q1"},
                                             {"montant_total", 7},
                                             {"est_formation", true},
                                             {"est_exemple", true},
                                             {"cree_le", "faux"},
                                             {"version_enregistrement", 99}}),
                             kDebut + 5);
  ASSERT_EQ(reponse.code, 200);
  const json attendue = {{"id", "q1"},
                         {"montant_total", 7},
                         {"est_formation", false},
                         {"est_exemple", false},
                         {"cree_le", "2026-01-01T00:00:00.000Z"},
                         {"modifie_le", "2027-01-15T08:00:00.005Z"},
                         {"op_uuid", "op-1"},
                         {"version_enregistrement", 4}};
  EXPECT_EQ(corps(reponse), json({{"ok", true}, {"record", attendue}, {"revision", revision + 1}}));
  EXPECT_EQ(quittance(), attendue);
  EXPECT_EQ(etat_.mutations, json::array({{{"op_uuid", "op-1"},
                                           {"type", "upsert"},
                                           {"table", "loyers_quittances"},
                                           {"record", attendue},
                                           {"utilisateur", "alice"}}}));

  ASSERT_EQ(muter(alice_, upsert("op-2", {{"id", "q2"}}), kDebut + 6).code, 200);
  EXPECT_EQ(quittance(1)["cree_le"], "2027-01-15T08:00:00.006Z");
}

TEST_F(MutationsTest, MemeMutationDeuxFoisAppliqueeUneFois) {
  const json mutation = upsert("op-1", {{"id", "q1"}}, 3);
  ASSERT_EQ(muter(alice_, mutation).code, 200);
  const auto revision = etat_.revision;
  const auto repetee = muter(alice_, mutation);
  EXPECT_EQ(repetee.code, 200);
  EXPECT_EQ(corps(repetee), json({{"ok", true}, {"idempotent", true}, {"revision", revision}}));
  EXPECT_EQ(etat_.mutations.size(), 1u);
  EXPECT_EQ(quittance()["version_enregistrement"], 4);
  // Already applied comes before the type is looked at.
  EXPECT_EQ(
      muter(alice_, {{"op_uuid", "op-1"}, {"table", "loyers_quittances"}, {"type", "?"}}).code,
      200);
}

TEST_F(MutationsTest, ChampsLimitesAuxValeursSimples) {
  struct Cas {
    std::string nom;
    json record;
    std::string champ;  // refused for this field; empty when accepted
  };
  const std::vector<Cas> cas = {
      {"objet", json::parse(R"({"id":"q1","locataire":{"toString":0}})"), "locataire"},
      {"liste", json::parse(R"({"id":"q1","montant_total":[1,2]})"), "montant_total"},
      {"imbriqué", json::parse(R"({"id":"q1","notes":[{"a":{"b":1}}]})"), "notes"},
      {"clé __proto__", json::parse(R"({"id":"q1","__proto__":{"isAdmin":true}})"), "__proto__"},
      {"texte de 64 Kio", {{"id", "q1"}, {"notes", std::string(64 * 1024, 'x')}}, ""},
      {"valeurs simples",
       json::parse(R"({"id":"q1","n":1.5,"b":false,"vide":null,"t":"x","e":-3})"), ""},
      // Metadata is set by the host itself, whatever was sent.
      {"métadonnée objet", json::parse(R"({"id":"q1","modifie_le":{"x":1}})"), ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto etat = tests::etat_de_test();
    const auto jeton = tests::connecter(etat, "alice", "aa01", "bb01");
    const auto avant = etat.tables;
    const auto reponse = traiter_mutation(etat, upsert("op", c.record), jeton, kDebut);
    if (c.champ.empty()) {
      EXPECT_EQ(reponse.code, 200) << reponse.corps.substr(0, 200);
      continue;
    }
    EXPECT_EQ(reponse.code, 400);
    EXPECT_EQ(corps(reponse)["erreur"],
              "Enregistrement invalide : valeur non prise en charge pour « " + c.champ + " ».");
    EXPECT_EQ(etat.tables, avant);
    EXPECT_TRUE(etat.mutations.empty());
  }
}

// A collaborator cannot turn a real record into a sample (which the owner's
// "clear the samples" would delete without a trace), nor the reverse.
TEST_F(MutationsTest, ExempleGardeCeQueLaFicheTenueEtait) {
  struct Cas {
    std::string nom;
    std::optional<bool> tenue;  // the stored record's est_exemple; nothing: no stored record
    json envoye;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"réelle marquée exemple", false, true, false},
      {"réelle sans marque", std::nullopt, true, false},
      {"exemple démarqué", true, false, true},
      {"exemple modifié", true, json(), true},
      {"nouvelle marquée exemple", std::nullopt, "oui", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto etat = tests::etat_de_test();
    const auto jeton = tests::connecter(etat, "alice", "aa01", "bb01");
    json record = {{"id", c.nom.starts_with("nouvelle") ? "q9" : "q1"}, {"est_exemple", c.envoye}};
    if (c.tenue) etat.tables["loyers_quittances"][0]["est_exemple"] = *c.tenue;
    const auto reponse = traiter_mutation(etat, upsert("op", record), jeton, kDebut);
    ASSERT_EQ(reponse.code, 200) << reponse.corps;
    EXPECT_EQ(corps(reponse)["record"]["est_exemple"], c.attendu);
    EXPECT_EQ(etat.mutations[0]["record"]["est_exemple"], c.attendu);
  }
}

TEST_F(MutationsTest, TaillesIdentifiantsEtVersionsBornes) {
  const std::string trop_long = "Valeur trop longue pour « notes » : 64 Kio au plus.";
  const std::string volumineuse = "Fiche trop volumineuse : 256 Kio au plus.";
  const std::string id_invalide = "Identifiant d'enregistrement invalide.";
  const std::string version = "Version d'enregistrement invalide.";
  json cinq_textes = {{"id", "q1"}};
  for (int i = 0; i < 5; ++i) cinq_textes["note" + std::to_string(i)] = std::string(60'000, 'x');
  struct Cas {
    std::string nom;
    json mutation;
    int code;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"texte de 64 Kio + 1", upsert("o", {{"id", "q1"}, {"notes", std::string(65'537, 'x')}}),
       413, trop_long},
      {"fiche de 300 Ko", upsert("o", cinq_textes), 413, volumineuse},
      {"identifiant de 129 octets", upsert("o", {{"id", std::string(129, 'a')}}), 400, id_invalide},
      {"identifiant de 128 octets", upsert("o", {{"id", std::string(128, 'a')}}), 200, ""},
      {"identifiant à saut de ligne", upsert("o", {{"id", "q\n1"}}), 400, id_invalide},
      {"base 2^53 - 1", upsert("o", {{"id", "q9"}}, 9'007'199'254'740'991ULL), 200, ""},
      {"base 2^53", upsert("o", {{"id", "q1"}}, 9'007'199'254'740'992ULL), 400, version},
      {"base 2^64 - 1", upsert("o", {{"id", "q1"}}, 18'446'744'073'709'551'615ULL), 400, version},
      {"base 2^53 - 1 sur fiche tenue", upsert("o", {{"id", "q1"}}, 9'007'199'254'740'991ULL), 400,
       version},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto etat = tests::etat_de_test();
    const auto jeton = tests::connecter(etat, "alice", "aa01", "bb01");
    const auto avant = etat.tables;
    const auto reponse = traiter_mutation(etat, c.mutation, jeton, kDebut);
    EXPECT_EQ(reponse.code, c.code) << reponse.corps.substr(0, 200);
    if (c.erreur.empty()) continue;
    EXPECT_EQ(corps(reponse)["erreur"], c.erreur);
    EXPECT_EQ(etat.tables, avant);
    EXPECT_TRUE(etat.mutations.empty());
  }
}

TEST_F(MutationsTest, TablesPartageesPleinesRefusentLesAjouts) {
  const json fiche = {{"id", "q9"}, {"notes", std::string(60'000, 'x')}};
  ASSERT_EQ(muter(alice_, upsert("op-1", fiche)).code, 200);
  etat_.octets_tables = kTablesPartageesMax - 1000;
  const auto refus = muter(alice_, upsert("op-2", {{"id", "q8"}, {"notes", std::string(2000, 'y')}}));
  EXPECT_EQ(refus.code, 413);
  EXPECT_EQ(corps(refus)["erreur"], kTexteTablesPleines);
  // Replacing a record by a smaller one still fits: its old size is given back.
  EXPECT_EQ(muter(alice_, upsert("op-3", {{"id", "q9"}, {"notes", "court"}})).code, 200);
  // The owner's next push counts the tables again.
  appliquer_instantane(etat_, tests::instantane_de_test());
  EXPECT_EQ(muter(alice_, upsert("op-4", {{"id", "q8"}, {"notes", std::string(2000, 'y')}})).code,
            200);
}

TEST_F(MutationsTest, DroitsDuRoleDeLaSession) {
  ASSERT_EQ(muter(gael_, upsert("op-deja", {{"id", "q1"}})).code, 200);
  const std::string lecteur = "Rôle Lecteur : accès strictement en lecture seule.";
  const std::string operateur =
      "Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.";
  const std::vector<std::tuple<std::string, std::string, json, int, std::string>> cas = {
      {"lecteur", bruno_, upsert("op-b", {{"id", "q1"}}), 403, lecteur},
      {"lecteur, déjà appliquée", bruno_, upsert("op-deja", {{"id", "q1"}}), 403, lecteur},
      {"rôle inconnu", max_, upsert("op-m", {{"id", "q1"}}), 403, lecteur},
      {"opérateur supprime", alice_, suppression("op-a1", "q1"), 403, operateur},
      {"opérateur écrit", alice_, upsert("op-a2", {{"id", "q1"}}), 200, ""},
      {"gestionnaire supprime", gael_, suppression("op-g1", "q1"), 200, ""},
  };
  for (const auto& [nom, jeton, mutation, code, erreur] : cas) {
    SCOPED_TRACE(nom);
    const auto reponse = muter(jeton, mutation);
    EXPECT_EQ(reponse.code, code);
    if (!erreur.empty()) {
      EXPECT_EQ(corps(reponse), json({{"ok", false}, {"erreur", erreur}}));
    }
  }
  // The account's role as last pushed counts, not the one it had at sign-in; one
  // that is not a text reads as lecteur.
  etat_.comptes[0]["role"] = 5;
  EXPECT_EQ(corps(muter(alice_, upsert("op-a3", {{"id", "q1"}})))["erreur"], lecteur);
  etat_.comptes[0]["role"] = "gestionnaire";
  EXPECT_EQ(muter(alice_, suppression("op-a4", "q1")).code, 200);
  EXPECT_EQ(muter("inconnu", upsert("op-x", {{"id", "q1"}})).code, 401);
}

TEST_F(MutationsTest, MutationsIncompletesOuInapplicables) {
  etat_.tables["travaux_reparations"] = json::object();
  const std::string incomplete = "Paramètres de mutation incomplets (table/op_uuid).";
  const std::vector<std::pair<json, std::string>> cas = {
      {{{"type", "upsert"}, {"op_uuid", "o"}}, incomplete},
      {{{"type", "upsert"}, {"table", "loyers_quittances"}, {"op_uuid", ""}}, incomplete},
      {{{"type", "upsert"}, {"table", 3}, {"op_uuid", "o"}}, incomplete},
      {{{"type", "upsert"},
        {"table", "comptes"},
        {"op_uuid", "o"},
        {"record", {{"id", "c-alice"}}}},
       "Table « comptes » non modifiable par un collaborateur."},
      {{{"type", "patch"}, {"table", "loyers_quittances"}, {"op_uuid", "o"}},
       "Type de mutation inconnu."},
      {{{"table", "loyers_quittances"}, {"op_uuid", "o"}}, "Type de mutation inconnu."},
      {{{"type", "upsert"}, {"table", "loyers_quittances"}, {"op_uuid", "o"}},
       "Enregistrement manquant."},
      {{{"type", "upsert"}, {"table", "loyers_quittances"}, {"op_uuid", "o"}, {"record", "q1"}},
       "Enregistrement manquant."},
      {{{"type", "upsert"},
        {"table", "loyers_quittances"},
        {"op_uuid", "o"},
        {"record", {{"id", ""}}}},
       "Identifiant d'enregistrement manquant."},
      {{{"type", "upsert"},
        {"table", "loyers_quittances"},
        {"op_uuid", "o"},
        {"record", {{"id", 1}}}},
       "Identifiant d'enregistrement manquant."},
      {{{"type", "delete"}, {"table", "loyers_quittances"}, {"op_uuid", "o"}},
       "Identifiant à supprimer manquant."},
      {{{"type", "upsert"},
        {"table", "travaux_reparations"},
        {"op_uuid", "o"},
        {"record", {{"id", "t1"}}}},
       "Table « travaux_reparations » illisible sur l'appareil maître."},
  };
  const json avant = etat_.tables;
  for (const auto& [mutation, erreur] : cas) {
    SCOPED_TRACE(mutation.dump());
    const auto reponse = muter(gael_, mutation);
    EXPECT_EQ(reponse.code, 400);
    EXPECT_EQ(corps(reponse), json({{"ok", false}, {"erreur", erreur}}));
  }
  EXPECT_EQ(etat_.tables, avant);
  EXPECT_TRUE(etat_.mutations.empty());
  EXPECT_TRUE(etat_.applied_op_uuids.empty());
}

TEST_F(MutationsTest, SuppressionLaisseUnTombstoneQuUneEcritureRetire) {
  ASSERT_EQ(muter(gael_, suppression("op-1", "q1"), kDebut + 1).code, 200);
  ASSERT_EQ(muter(gael_, suppression("op-2", "q1"), kDebut + 2).code, 200);
  EXPECT_TRUE(etat_.tables["loyers_quittances"].empty());
  EXPECT_EQ(etat_.tombstones, json::array({{{"table", "loyers_quittances"},
                                            {"id", "q1"},
                                            {"deleted_at", "2027-01-15T08:00:00.002Z"},
                                            {"deleted_by", "Gael"}}}));
  EXPECT_EQ(etat_.mutations[1], json({{"op_uuid", "op-2"},
                                      {"type", "delete"},
                                      {"table", "loyers_quittances"},
                                      {"id", "q1"},
                                      {"utilisateur", "Gael"}}));

  ASSERT_EQ(muter(gael_, suppression("op-3", "t1", "travaux_reparations")).code, 200);
  EXPECT_FALSE(etat_.tables.contains("travaux_reparations"));
  EXPECT_EQ(etat_.tombstones.size(), 2u);
  ASSERT_EQ(muter(alice_, upsert("op-4", {{"id", "q1"}})).code, 200);
  EXPECT_EQ(etat_.tombstones.size(), 1u);
  EXPECT_EQ(etat_.tombstones[0]["id"], "t1");
}

TEST_F(MutationsTest, MilleIdentifiantsAppliquesGardes) {
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(muter(gael_, upsert("op-" + std::to_string(i), {{"id", "q1"}})).code, 200);
  ASSERT_EQ(muter(gael_, suppression("op-suppr", "q1")).code, 200);
  EXPECT_EQ(etat_.applied_op_uuids.size(), 1001u);  // a delete does not cut the list
  ASSERT_EQ(muter(gael_, upsert("op-1000", {{"id", "q2"}})).code, 200);
  ASSERT_EQ(etat_.applied_op_uuids.size(), 1000u);
  EXPECT_EQ(etat_.applied_op_uuids.front(), "op-2");
  EXPECT_EQ(etat_.applied_op_uuids.back(), "op-1000");
  EXPECT_EQ(muter(gael_, upsert("op-0", {{"id", "q3"}})).code, 200);
  EXPECT_FALSE(corps(muter(gael_, upsert("op-5", {{"id", "q3"}}))).contains("record"));
}

TEST_F(MutationsTest, InstantaneRejoueLesChangementsEnFile) {
  ASSERT_EQ(muter(alice_, upsert("op-1", {{"id", "q1"}, {"montant_total", 9}}, 3)).code, 200);
  json logement = upsert("op-2", {{"id", "l1"}});
  logement["table"] = "mes_logements";
  ASSERT_EQ(muter(alice_, logement).code, 200);
  ASSERT_EQ(muter(gael_, suppression("op-3", "q1")).code, 200);
  ASSERT_EQ(muter(alice_, upsert("op-4", {{"id", "q1"}, {"montant_total", 10}})).code, 200);
  const json attendues = etat_.tables;

  auto ancien = tests::instantane_de_test();
  ancien["tables"].erase("mes_logements");
  appliquer_instantane(etat_, ancien);
  EXPECT_EQ(etat_.tables, attendues);

  const json tirage = tirer_mutations(etat_, kDebut);
  ASSERT_EQ(tirage["mutations"].size(), 4u);
  auto proprietaire = tests::instantane_de_test();
  proprietaire["tables"] = attendues;
  appliquer_instantane(etat_, proprietaire);
  EXPECT_EQ(etat_.tables, attendues);
}

// The owner's changed records alone give the host the same tables as a whole
// snapshot would, queued changes replayed on top in both cases.
TEST_F(MutationsTest, ChangementsSeulsCommeInstantaneComplet) {
  ASSERT_EQ(muter(alice_, upsert("op-1", {{"id", "q2"}, {"montant_total", 9}})).code, 200);
  json complet = tests::instantane_de_test();
  auto& quittances = complet["tables"]["loyers_quittances"];
  quittances.erase(0);  // q1 deleted by the owner
  quittances.push_back({{"id", "q2"}, {"montant_total", 7}});  // also queued: the queue wins
  quittances.push_back({{"id", "q3"}});
  complet["tables"]["mes_logements"].push_back({{"id", "l1"}});

  EtatWifi attendu = etat_;
  appliquer_instantane(attendu, complet);
  appliquer_instantane(
      etat_, {{"fiches_modifiees",
               {{"loyers_quittances", {quittances[0], quittances[1], 5, {{"id", 4}}}},
                {"mes_logements", {{{"id", "l1"}}}},
                {"autre", "x"}}},
              {"fiches_supprimees", {{"loyers_quittances", {"q1", 3}}, {"inconnue", {"z"}}}}});
  EXPECT_EQ(etat_.tables, attendu.tables);
  EXPECT_EQ(etat_.revision, attendu.revision);
}

TEST_F(MutationsTest, TirerDeuxFois) {
  ASSERT_EQ(muter(alice_, upsert("op-1", {{"id", "q1"}})).code, 200);
  traiter_rejoindre(etat_, {{"code", "123456"}}, kDebut);
  const json premier = tirer_mutations(etat_, kDebut);
  EXPECT_EQ(premier["mutations"].size(), 1u);
  EXPECT_EQ(premier["invitations_maj"], etat_.invitations);
  EXPECT_TRUE(premier["comptes_maj"].is_null());
  EXPECT_EQ(premier["sessions"].size(), 4u);
  const json second = tirer_mutations(etat_, kDebut);
  EXPECT_EQ(second, json({{"mutations", json::array()},
                          {"comptes_maj", nullptr},
                          {"invitations_maj", nullptr},
                          {"sessions", premier["sessions"]},
                          {"revision", etat_.revision}}));
}

}  // namespace
}  // namespace korval::wifi
