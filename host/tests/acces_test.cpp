/*
 * Tests the network access routes against the shared test state: salt lookup, joining by
 * invitation code, sign-in and sign-out. Each check covers the reply's status code, its JSON body
 * and what the call leaves in the state. Most tests run a table of cases in order against one
 * state, so an earlier case can change what a later one sees. Time is passed in explicitly from
 * kDebut, which lets the rate-limit tests step the clock by exact milliseconds. The optional last
 * argument is the caller's address, which the per-device and per-identifier limits key on.
 */
#include "wifi/acces.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "etat_wifi_test.hpp"
#include "wifi/sessions.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

using tests::corps;
using tests::kDebut;

// One expected reply: the HTTP status and the exact JSON body.
struct Attendu {
  int code;
  json corps;
};

// Both checks are EXPECTs, so a wrong code and a wrong body are both reported for the same case.
void verifier(const Reponse& reponse, const Attendu& attendu) {
  EXPECT_EQ(reponse.code, attendu.code);
  EXPECT_EQ(corps(reponse), attendu.corps);
}

// Builds the body every refusal is expected to have: ok set to false plus the message.
json refus(std::string erreur) { return {{"ok", false}, {"erreur", erreur}}; }

TEST(Sel, IndicesDeConnexionParIdentifiant) {
  auto etat = tests::etat_de_test();
  const json alice = {
      {"ok", true}, {"sel_hex", "5e15"}, {"a_mot_de_passe", true}, {"premier_acces", false}};
  // The second case shows how the query is read. Only the first identifiant counts, since the
  // later zoe would give 403. Its "+%41lice+" is decoded to " Alice ", then trimmed and
  // lower-cased to alice. An unknown key such as identifiants, or an empty query, finds no one.
  const std::vector<std::pair<std::string, Attendu>> cas = {
      {"identifiant=Alice", {200, alice}},
      {"x=1&identifiant=+%41lice+&identifiant=zoe", {200, alice}},
      {"identifiant=bruno",
       {200,
        {{"ok", true}, {"sel_hex", "5e15"}, {"a_mot_de_passe", false}, {"premier_acces", false}}}},
      {"identifiant=NINA",
       {200,
        {{"ok", true}, {"sel_hex", "5e15"}, {"a_mot_de_passe", true}, {"premier_acces", true}}}},
      {"identifiant=zoe", {403, refus("Ce compte a été révoqué par le Propriétaire.")}},
      {"identifiants=alice",
       {404, refus("Identifiant collaborateur introuvable sur l'appareil maître.")}},
      {"", {404, refus("Identifiant collaborateur introuvable sur l'appareil maître.")}},
  };
  for (const auto& [requete, attendu] : cas) {
    SCOPED_TRACE(requete);
    verifier(traiter_sel(etat, requete, kDebut), attendu);
  }
}

TEST(Rejoindre, ReserveLInvitationEtMontreLeCompte) {
  auto etat = tests::etat_de_test();
  const json nina = {{"ok", true},          {"identifiant", "nina"}, {"nom_complet", "Nom de nina"},
                     {"role", "operateur"}, {"premier_acces", true}, {"a_mot_de_passe", true},
                     {"sel_hex", "5e15"}};
  verifier(traiter_rejoindre(etat, {{"code", " 123456 "}, {"device_label", "x"}}, kDebut),
           {200, nina});
  EXPECT_EQ(etat.invitations[0]["statut"], "reservee");
  EXPECT_TRUE(etat.invitations_modifiees);
  verifier(traiter_rejoindre(etat, {{"code", "123456"}}, kDebut), {200, nina});

  // Signing in with code_invite on the invitation's own account is what consumes it. After that a
  // further join is refused as already used.
  const auto connexion = traiter_connexion(etat,
                                           {{"identifiant", "nina"},
                                            {"pin_hash_hex", "aa04"},
                                            {"mot_de_passe_hash_hex", "bb04"},
                                            {"code_invite", "123456"},
                                            {"nouveau_sel_hex", "5e16"},
                                            {"nouveau_pin_hash_hex", "cc04"},
                                            {"nouveau_mdp_hash_hex", "dd04"}},
                                           kDebut);
  ASSERT_EQ(connexion.code, 200);
  EXPECT_EQ(etat.invitations[0]["statut"], "consomme");
  verifier(traiter_rejoindre(etat, {{"code", "123456"}}, kDebut),
           {400, refus("Cette invitation a déjà été utilisée.")});
}

TEST(Rejoindre, Refus) {
  auto etat = tests::etat_de_test();
  // Each added invitation targets one refusal path: cancelled, owner of a revoked account, account
  // missing, no expiry, or already consumed.
  etat.invitations.push_back(
      {{"code", "333333"}, {"statut", "annulee"}, {"collaborateur_id", "c-alice"}});
  etat.invitations.push_back({{"code", "444444"}, {"collaborateur_id", "c-zoe"}});
  etat.invitations.push_back(
      {{"code", "555555"}, {"collaborateur_id", "c-inconnu"}, {"identifiant", "inconnu"}});
  etat.invitations.push_back({{"code", "666666"}, {"identifiant", "ALICE"}, {"expire_le_ms", 0}});
  etat.invitations.push_back(
      {{"code", "777777"}, {"statut", "consommee"}, {"collaborateur_id", "c-alice"}});
  const std::vector<std::pair<json, Attendu>> cas = {
      {{{"code", "222222"}},
       {400,
        refus(
            "Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.")}},
      {{{"code", "333333"}}, {400, refus("Cette invitation a été annulée.")}},
      {{{"code", "777777"}}, {400, refus("Cette invitation a déjà été utilisée.")}},
      {{{"code", "444444"}}, {403, refus("Ce compte collaborateur a été révoqué.")}},
      {{{"code", "555555"}}, {404, refus("Compte collaborateur associé introuvable.")}},
      {{{"code", "000000"}}, {404, refus("Code d'invitation introuvable sur l'appareil maître.")}},
      {{{"code", 123456}}, {404, refus("Code d'invitation introuvable sur l'appareil maître.")}},
      {json::object(), {404, refus("Code d'invitation introuvable sur l'appareil maître.")}},
  };
  for (const auto& [corps_requete, attendu] : cas) {
    SCOPED_TRACE(corps_requete.dump());
    verifier(traiter_rejoindre(etat, corps_requete, kDebut), attendu);
  }
  EXPECT_EQ(etat.invitations[1]["statut"], "expiree");
  // Runs after the table, with expire_le_ms set to zero and no collaborateur_id on this entry, so
  // the account is looked up by its upper-case identifiant instead.
  EXPECT_EQ(traiter_rejoindre(etat, {{"code", "666666"}}, kDebut).code,
            200);  // no expiry, found by identifier
}

TEST(Connexion, OuvreUneSessionPourLIdentifiantRogneEtEnMinuscules) {
  auto etat = tests::etat_de_test();
  // The identifier is trimmed and lower-cased before lookup. The 90-character device_label is
  // expected to be cut to 80 in the stored session.
  const auto reponse = traiter_connexion(etat,
                                         {{"identifiant", "  Alice "},
                                          {"pin_hash_hex", "aa01"},
                                          {"mot_de_passe_hash_hex", "bb01"},
                                          {"device_label", std::string(90, 'x')}},
                                         kDebut);
  ASSERT_EQ(reponse.code, 200) << reponse.corps;
  const json recu = corps(reponse);
  // The token is expected to be exactly 64 lower-case hex digits.
  EXPECT_TRUE(std::regex_match(recu["token"].get<std::string>(), std::regex("[0-9a-f]{64}")));
  // The account sent back must be the snapshot's first account minus its salt and both hashes, so
  // no secret leaves over the network.
  json publique = tests::instantane_de_test()["comptes"][0];
  for (const char* secret : {"sel_hex", "pin_hash_hex", "mot_de_passe_hash_hex"})
    publique.erase(secret);
  EXPECT_EQ(recu["compte"], publique);
  EXPECT_EQ(recu["structure"], json({{"nomOrganisme", "SCI Mabiala"}}));
  EXPECT_EQ(recu["revision"], etat.revision);

  ASSERT_EQ(etat.sessions.size(), 1u);
  // The session expires 86'400'000 ms, or 24 hours, after it was created. Its creation and
  // last-activity times both equal the call's time.
  EXPECT_EQ(etat.sessions[0], json({{"token", recu["token"]},
                                    {"compte_id", "c-alice"},
                                    {"identifiant", "alice"},
                                    {"nom_complet", "Nom de alice"},
                                    {"role", "operateur"},
                                    {"device_label", std::string(80, 'x')},
                                    {"cree_le_ms", kDebut},
                                    {"derniere_activite_ms", kDebut},
                                    {"expire_le_ms", kDebut + 86'400'000},
                                    {"revoquee", false}}));
}

TEST(Connexion, Refus) {
  auto etat = tests::etat_de_test();
  // The PIN hash must match exactly: "aa0" is a prefix and "aa022" an extension of bruno's
  // expected "aa02", and both fail, as does an empty string. alice also needs a matching password
  // hash. A first access that lacks nouveau_mdp_hash_hex is refused with 400.
  const std::vector<std::pair<json, Attendu>> cas = {
      {{{"identifiant", "inconnu"}, {"pin_hash_hex", "aa01"}},
       {401, refus("Identifiant introuvable sur l'appareil maître.")}},
      {{{"identifiant", "zoe"}, {"pin_hash_hex", "aa05"}},
       {403, refus("Ce compte collaborateur a été révoqué par le Propriétaire.")}},
      {{{"identifiant", "bruno"}, {"pin_hash_hex", "aa0"}}, {401, refus("Code PIN incorrect.")}},
      {{{"identifiant", "bruno"}, {"pin_hash_hex", "aa022"}}, {401, refus("Code PIN incorrect.")}},
      {{{"identifiant", "bruno"}, {"pin_hash_hex", ""}}, {401, refus("Code PIN incorrect.")}},
      {{{"identifiant", "alice"}, {"pin_hash_hex", "aa01"}},
       {401, refus("Mot de passe incorrect.")}},
      {{{"identifiant", "alice"}, {"pin_hash_hex", "aa01"}, {"mot_de_passe_hash_hex", "bb02"}},
       {401, refus("Mot de passe incorrect.")}},
      {{{"identifiant", "nina"},
        {"pin_hash_hex", "aa04"},
        {"mot_de_passe_hash_hex", "bb04"},
        {"nouveau_sel_hex", "5e16"},
        {"nouveau_pin_hash_hex", "cc04"}},
       {400, refus("Premier accès : vous devez définir votre nouveau mot de passe personnel (6+ "
                   "caractères) et votre nouveau PIN à 6 chiffres.")}},
  };
  for (const auto& [corps_requete, attendu] : cas) {
    SCOPED_TRACE(corps_requete.dump());
    verifier(traiter_connexion(etat, corps_requete, kDebut), attendu);
  }
  // Failed attempts open no session, leave comptes[3] in first-access state and do not mark the
  // accounts as changed.
  EXPECT_TRUE(etat.sessions.empty());
  EXPECT_TRUE(etat.comptes[3]["premier_acces"].get<bool>());
  EXPECT_FALSE(etat.comptes_modifies);
}

TEST(Connexion, PremierAccesRemplaceLesIdentifiantsJusquAuTirage) {
  auto etat = tests::etat_de_test();
  // On first access the caller sends its current hashes plus a new salt, PIN hash and password
  // hash. A success clears premier_acces in the reply and marks the accounts as changed.
  const auto reponse = traiter_connexion(etat,
                                         {{"identifiant", "nina"},
                                          {"pin_hash_hex", "aa04"},
                                          {"mot_de_passe_hash_hex", "bb04"},
                                          {"nouveau_sel_hex", "5e16"},
                                          {"nouveau_pin_hash_hex", "cc04"},
                                          {"nouveau_mdp_hash_hex", "dd04"}},
                                         kDebut);
  ASSERT_EQ(reponse.code, 200);
  EXPECT_FALSE(corps(reponse)["compte"]["premier_acces"].get<bool>());
  EXPECT_TRUE(etat.comptes_modifies);

  // The owner's older snapshot is applied over the local change. Per the test's name, the new
  // credentials are expected to survive until the owner pulls them.
  appliquer_instantane(etat, tests::instantane_de_test());  // the owner's older copy
  EXPECT_EQ(etat.comptes[3]["pin_hash_hex"], "cc04");
  EXPECT_EQ(etat.comptes[3]["sel_hex"], "5e16");
  EXPECT_EQ(etat.comptes[3]["mot_de_passe_hash_hex"], "dd04");
  EXPECT_EQ(
      traiter_connexion(
          etat,
          {{"identifiant", "nina"}, {"pin_hash_hex", "cc04"}, {"mot_de_passe_hash_hex", "dd04"}},
          kDebut)
          .code,
      200);
}

TEST(Connexion, EchecsRepetesRalentisPuisRemisAZeroParUnSucces) {
  auto etat = tests::etat_de_test();
  const json faux = {{"identifiant", "bruno"}, {"pin_hash_hex", "0000"}};
  const json juste = {{"identifiant", "bruno"}, {"pin_hash_hex", "aa02"}};
  // The device's own allowance is left out here: only the identifier's counts.
  const auto essayer = [&](const json& demande, std::int64_t t) {
    auto reponse = traiter_connexion(etat, demande, t, "10.0.0.66");
    etat.echecs_adresses.succes("10.0.0.66");
    return reponse;
  };
  // Waits are stepped by the ceiling, so each later attempt lands after the previous block has
  // ended and counts as a real PIN failure.
  const auto delai_max = LimiteurConnexions::kParIdentifiant.delai_max_ms;
  std::int64_t t = kDebut;
  // Ten wrong PINs all at the same instant t.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(corps(essayer(faux, t))["erreur"], "Code PIN incorrect.");
  // The 10th failure in a row blocks even the right PIN for 1 s; other identifiers are free.
  verifier(
      essayer(juste, t + 999),
      {401,
       refus("Trop de tentatives de connexion pour cet identifiant. Réessayez dans 1 seconde.")});
  // The block is per identifier, so alice signs in from the same address at the same instant.
  EXPECT_EQ(essayer({{"identifiant", "alice"},
                     {"pin_hash_hex", "aa01"},
                     {"mot_de_passe_hash_hex", "bb01"}},
                    t)
                .code,
            200);
  t += 1000;
  essayer(faux, t);  // 11th: 2 s
  // Here the remaining time is 2000 − 1999 = 1 ms, which still reads "1 seconde".
  EXPECT_EQ(corps(essayer(juste, t + 1999))["erreur"],
            "Trop de tentatives de connexion pour cet identifiant. Réessayez dans 1 seconde.");
  // The delay goes 2, 4, 8 … seconds. Doubling past 256 s is capped at the ceiling, which the next
  // message shows as 300 seconds.
  for (int i = 0; i < 12; ++i) {  // the delay doubles up to its ceiling
    t += delai_max;
    essayer(faux, t);
  }
  EXPECT_EQ(corps(essayer(juste, t))["erreur"],
            "Trop de tentatives de connexion pour cet identifiant. Réessayez dans 300 secondes.");
  t += delai_max;
  // Once the full ceiling has passed, the correct PIN succeeds. Nine more failures then stay under
  // the threshold of ten, which shows that the success reset the run.
  EXPECT_EQ(essayer(juste, t).code, 200);
  for (int i = 0; i < 9; ++i) essayer(faux, t);
  EXPECT_EQ(essayer(juste, t).code, 200);
}

// Nobody can lock a colleague out by failing their PIN from another device.
TEST(Connexion, VerrouDUnIdentifiantPropreAChaqueAppareil) {
  auto etat = tests::etat_de_test();
  // Ten failures from one address. That is within that device's own allowance, so the later
  // refusal comes from the identifier's limit.
  for (int i = 0; i < 10; ++i)
    traiter_connexion(etat, {{"identifiant", "bruno"}, {"pin_hash_hex", "0000"}}, kDebut,
                      "10.0.0.66");
  const json juste = {{"identifiant", "bruno"}, {"pin_hash_hex", "aa02"}};
  // Another address signs in to the same identifier at once, while the failing address is still
  // blocked.
  EXPECT_EQ(traiter_connexion(etat, juste, kDebut + 1, "10.0.0.7").code, 200);
  EXPECT_EQ(corps(traiter_connexion(etat, juste, kDebut + 1, "10.0.0.66"))["erreur"],
            "Trop de tentatives de connexion pour cet identifiant. Réessayez dans 1 seconde.");
}

// Guessing invitation codes, identifiers or PINs from one device: 10 failures a
// minute across the three routes, then waits that double. Successes do not count
// and do not clear the run.
TEST(Connexion, EchecsDUnAppareilRetenusSurLesTroisRoutes) {
  auto etat = tests::etat_de_test();
  const std::string intrus = "10.0.0.66";
  const json alice = {{"identifiant", "alice"}, {"pin_hash_hex", "aa01"}, {"mot_de_passe_hash_hex", "bb01"}};
  std::int64_t t = kDebut;
  // Four unknown codes and four unknown identifiers (x0 to x3) make eight failures from the same
  // device.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(traiter_rejoindre(etat, {{"code", std::to_string(900000 + i)}}, t, intrus).code, 404);
    EXPECT_EQ(traiter_sel(etat, "identifiant=x" + std::to_string(i), t, intrus).code, 404);
  }
  // A success neither counts toward nor clears the device's run. The wrong PIN that follows is the
  // 9th failure.
  EXPECT_EQ(traiter_connexion(etat, alice, t, intrus).code, 200);
  EXPECT_EQ(traiter_connexion(etat, {{"identifiant", "alice"}, {"pin_hash_hex", "0"}}, t, intrus).code, 401);
  EXPECT_EQ(traiter_rejoindre(etat, {{"code", "900009"}}, t, intrus).code, 404);  // 10th
  // Ten failures are still allowed: a valid code from the same device succeeds right after the
  // 10th.
  EXPECT_EQ(traiter_rejoindre(etat, {{"code", "123456"}}, t, intrus).code, 200);   // still free
  // The 11th failure starts a 1-second wait, which the next three calls hit on all three routes
  // with status 429.
  EXPECT_EQ(traiter_rejoindre(etat, {{"code", "900010"}}, t, intrus).code, 404);  // 11th: 1 s
  const json attente = refus("Trop de tentatives depuis cet appareil. Réessayez dans 1 seconde.");
  verifier(traiter_rejoindre(etat, {{"code", "123456"}}, t + 1, intrus), {429, attente});
  verifier(traiter_sel(etat, "identifiant=alice", t + 1, intrus), {429, attente});
  verifier(traiter_connexion(etat, alice, t + 1, intrus), {429, attente});
  // The limit is per device: a different address signs in at the same moment.
  EXPECT_EQ(traiter_connexion(etat, alice, t + 1, "10.0.0.7").code, 200);

  // The 12th failure doubles the wait to 2 s, so at t+2999 the device is still turned away.
  EXPECT_EQ(traiter_sel(etat, "identifiant=x", t + 1000, intrus).code, 404);  // 12th: 2 s
  EXPECT_EQ(traiter_sel(etat, "identifiant=alice", t + 2999, intrus).code, 429);
  // A minute without a failure starts a new run.
  t += 3000 + 60'001;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(traiter_sel(etat, "identifiant=x", t, intrus).code, 404);
  EXPECT_EQ(traiter_sel(etat, "identifiant=alice", t, intrus).code, 200);
}

// The owner works in the window: the owner's account is never signed in, nor
// revealed, over the network.
TEST(Connexion, CompteDuProprietaireHorsDAtteinte) {
  auto etat = tests::etat_de_test();
  // Adds an account with the proprietaire role and an invitation that points at it.
  etat.comptes.push_back(tests::compte("c-proprio", "patron", "proprietaire", "aa09"));
  etat.invitations.push_back({{"code", "999999"}, {"collaborateur_id", "c-proprio"}});
  // Each route answers as if the owner's account did not exist, with the same messages as for an
  // unknown identifier or account.
  verifier(traiter_sel(etat, "identifiant=patron", kDebut),
           {404, refus("Identifiant collaborateur introuvable sur l'appareil maître.")});
  verifier(traiter_connexion(etat, {{"identifiant", "patron"}, {"pin_hash_hex", "aa09"}}, kDebut),
           {401, refus("Identifiant introuvable sur l'appareil maître.")});
  verifier(traiter_rejoindre(etat, {{"code", "999999"}}, kDebut),
           {404, refus("Compte collaborateur associé introuvable.")});
  EXPECT_TRUE(etat.sessions.empty());
}

TEST(Connexion, UnCodeNEstConsommeQueParSonPropreCompte) {
  auto etat = tests::etat_de_test();
  // alice signs in while quoting code 123456, which the join test shows belongs to nina.
  ASSERT_EQ(traiter_connexion(etat,
                              {{"identifiant", "alice"},
                               {"pin_hash_hex", "aa01"},
                               {"mot_de_passe_hash_hex", "bb01"},
                               {"code_invite", "123456"}},
                              kDebut)
                .code,
            200);
  // That code is neither consumed nor marked as changed, and it can still be used to join.
  EXPECT_EQ(etat.invitations[0]["statut"], "active");
  EXPECT_FALSE(etat.invitations_modifiees);
  EXPECT_EQ(traiter_rejoindre(etat, {{"code", "123456"}}, kDebut).code, 200);
}

TEST(Deconnexion, RevoqueLaSessionEtRepondToujours200) {
  auto etat = tests::etat_de_test();
  const auto jeton = tests::connecter(etat, "bruno", "aa02");
  // An empty or unknown token is still answered with 200, and bruno's session, sessions[0], stays
  // active.
  verifier(traiter_deconnexion(etat, "", kDebut), {200, {{"ok", true}}});
  verifier(traiter_deconnexion(etat, "inconnu", kDebut), {200, {{"ok", true}}});
  EXPECT_FALSE(etat.sessions[0]["revoquee"].get<bool>());
  // Only the real token revokes the session; authentication with it then fails with the revocation
  // message.
  verifier(traiter_deconnexion(etat, jeton, kDebut), {200, {{"ok", true}}});
  EXPECT_EQ(authentifier(etat, jeton, kDebut).error().erreur,
            "Session révoquée par le Propriétaire.");
}

}  // namespace
}  // namespace korval::wifi
