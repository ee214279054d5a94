/*
 * Checks the session rules on an in-memory state built by the test helpers, with no server
 * running. Each SessionsTest starts from etat_de_test() with one session signed in for alice, and
 * verifier() turns authentifier's result into its refusal text while checking that every refusal
 * carries code 401. The cases fix the limits in milliseconds from kDebut: inactivity renewed by
 * each accepted call, the 24-hour cap, revocation on suspension or snapshot, and pruning at
 * sign-in.
 */
#include "wifi/sessions.hpp"

#include <gtest/gtest.h>

#include "etat_wifi_test.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

using tests::kDebut;

class SessionsTest : public ::testing::Test {
protected:
  // The refusal text, or "" when the token is accepted.
  std::string verifier(std::string_view jeton, std::int64_t maintenant) {
    const auto resultat = authentifier(etat_, jeton, maintenant);
    if (resultat) return "";
    EXPECT_EQ(resultat.error().code, 401);
    return resultat.error().erreur;
  }
  json& session() { return etat_.sessions[0]; }

  EtatWifi etat_ = tests::etat_de_test();
  std::string jeton_ = tests::connecter(etat_, "alice", "aa01", "bb01");
};

TEST_F(SessionsTest, CinqMinutesDInactiviteExactementPuisUneMilliseconde) {
  // Exactly 300 000 ms after sign-in is still accepted and moves the last activity to that
  // instant, so the limit now falls at kDebut + 600 000 and one millisecond later is refused.
  EXPECT_EQ(verifier(jeton_, kDebut + 300'000), "");
  EXPECT_EQ(session()["derniere_activite_ms"], kDebut + 300'000);
  EXPECT_EQ(verifier(jeton_, kDebut + 600'001), "Session expirée après 5 minutes d'inactivité.");
  // The expiry marks the session revoked, so the next call gets the revocation text rather than
  // the expiry one.
  EXPECT_EQ(verifier(jeton_, kDebut + 600'002), "Session révoquée par le Propriétaire.");
}

TEST_F(SessionsTest, VingtQuatreHeuresEtUneMillisecondeMemeActive) {
  // Activity one second before the check rules out inactivity, which leaves only the 86 400 000 ms
  // cap to refuse it.
  session()["derniere_activite_ms"] = kDebut + 86'400'001 - 1000;
  EXPECT_EQ(verifier(jeton_, kDebut + 86'400'001),
            "Session expirée (durée maximale de 24 heures atteinte).");
  EXPECT_TRUE(session()["revoquee"].get<bool>());
}

TEST_F(SessionsTest, JetonManquantInconnuOuDAutreLongueur) {
  EXPECT_EQ(verifier("", kDebut), "Jeton de session manquant.");
  // Sixty-four zeros match no session, and the real token one character short or one character
  // long is treated the same way as an unknown token.
  EXPECT_EQ(verifier(std::string(64, '0'), kDebut), "Session inconnue ou expirée.");
  EXPECT_EQ(verifier(jeton_.substr(0, 63), kDebut), "Session inconnue ou expirée.");
  EXPECT_EQ(verifier(jeton_ + "0", kDebut), "Session inconnue ou expirée.");
  EXPECT_EQ(verifier(jeton_, kDebut), "");
}

TEST_F(SessionsTest, CompteSuspenduOuDisparu) {
  // Suspending the account first refuses with its own text and revokes the session, as the second
  // call shows.
  etat_.comptes[0]["actif"] = false;
  EXPECT_EQ(verifier(jeton_, kDebut + 1), "Ce compte a été révoqué par le Propriétaire.");
  EXPECT_EQ(verifier(jeton_, kDebut + 2), "Session révoquée par le Propriétaire.");

  const auto autre = tests::connecter(etat_, "gael", "aa03", "bb03");
  etat_.comptes.erase(2);  // gone without a snapshot: refused, not revoked
  EXPECT_EQ(verifier(autre, kDebut + 3), "Compte collaborateur introuvable.");
  EXPECT_FALSE(etat_.sessions.back()["revoquee"].get<bool>());
}

TEST_F(SessionsTest, DeuxSessionsDUnCompteSontIndependantes) {
  const auto seconde = tests::connecter(etat_, "alice", "aa01", "bb01");
  ASSERT_NE(seconde, jeton_);
  revoquer_jeton(etat_, jeton_);
  EXPECT_EQ(verifier(jeton_, kDebut + 1), "Session révoquée par le Propriétaire.");
  EXPECT_EQ(verifier(seconde, kDebut + 1), "");
  EXPECT_EQ(sessions_actives(etat_, kDebut + 1).size(), 1u);
}

TEST_F(SessionsTest, InstantaneSansLeCompteOuAvecLeCompteSuspenduRevoque) {
  const auto gael = tests::connecter(etat_, "gael", "aa03", "bb03");
  auto instantane = tests::instantane_de_test();
  instantane["comptes"].erase(0);             // alice removed
  instantane["comptes"][1]["actif"] = false;  // gael suspended
  // Both a removed account and one pushed as inactive end with their sessions revoked.
  appliquer_instantane(etat_, instantane);
  EXPECT_EQ(verifier(jeton_, kDebut + 1), "Session révoquée par le Propriétaire.");
  EXPECT_EQ(verifier(gael, kDebut + 1), "Session révoquée par le Propriétaire.");
}

// A suspension pushed while the host still holds a first-access change applies at
// once: the pushed list is otherwise ignored until the owner pulls that change.
TEST_F(SessionsTest, SuspensionEtRoleAppliquesMalgreUnPremierAccesNonTire) {
  const auto gael = tests::connecter(etat_, "gael", "aa03", "bb03");
  etat_.comptes_modifies = true;
  etat_.comptes[3]["pin_hash_hex"] = "cc04";  // nina's new PIN, not pulled yet
  auto instantane = tests::instantane_de_test();
  instantane["comptes"][0]["role"] = "lecteur";  // alice
  instantane["comptes"][2]["actif"] = false;     // gael
  instantane["comptes"].erase(4);                // zoe removed
  // With comptes_modifies set, role and active flags still follow the snapshot, nina's unpulled
  // PIN stays, and zoe, missing from the snapshot, is kept but marked inactive.
  appliquer_instantane(etat_, instantane);
  EXPECT_EQ(verifier(gael, kDebut + 1), "Session révoquée par le Propriétaire.");
  EXPECT_EQ(etat_.comptes[0]["role"], "lecteur");
  EXPECT_EQ(etat_.comptes[3]["pin_hash_hex"], "cc04");
  EXPECT_FALSE(etat_.comptes[4]["actif"].get<bool>());
}

// A sign-in first drops the sessions that can never be used again, then keeps at
// most five live ones per account: the oldest goes.
TEST_F(SessionsTest, ConnexionEcarteLesSessionsMortesEtLaPlusAncienneAuDelaDeCinq) {
  // Signed in 300 001 ms before kDebut, this session is already past the inactivity limit when
  // alice's sign-ins run.
  const auto bruno_inactif = tests::connecter(etat_, "bruno", "aa02", "", kDebut - 300'001);
  const auto bruno_revoque = tests::connecter(etat_, "bruno", "aa02");
  revoquer_jeton(etat_, bruno_revoque);
  std::vector<std::string> alice = {jeton_};
  for (int i = 1; i < 6; ++i) alice.push_back(tests::connecter(etat_, "alice", "aa01", "bb01", kDebut + i));
  std::vector<std::string> restants;
  for (const auto& session : etat_.sessions) restants.push_back(session["token"]);
  // Both of bruno's dead sessions and alice's first one are gone, which leaves her five newest
  // sessions in sign-in order.
  EXPECT_EQ(restants, std::vector<std::string>(alice.begin() + 1, alice.end()));
  EXPECT_EQ(verifier(jeton_, kDebut + 10), "Session inconnue ou expirée.");
  EXPECT_EQ(verifier(alice[1], kDebut + 10), "");
}

TEST(SessionActive, SelonRevocationExpirationEtInactivite) {
  const std::int64_t t = kDebut;
  struct Cas {
    std::string nom;
    json session;
    bool active;
  };
  const std::vector<Cas> cas = {
      {"récente", {{"expire_le_ms", t + 1}, {"derniere_activite_ms", t - 300'000}}, true},
      {"inactive", {{"expire_le_ms", t + 1}, {"derniere_activite_ms", t - 300'001}}, false},
      {"expirée", {{"expire_le_ms", t}, {"derniere_activite_ms", t}}, false},
      {"révoquée",
       {{"expire_le_ms", t + 1}, {"derniere_activite_ms", t}, {"revoquee", true}},
       false},
      {"activité future", {{"expire_le_ms", t + 1}, {"derniere_activite_ms", t + 5000}}, true},
      {"sans activité", {{"expire_le_ms", t + 1}}, false},
      {"expiration non entière", {{"expire_le_ms", "demain"}, {"derniere_activite_ms", t}}, false},
  };
  // Taken together, the cases show a session is active only when it is not revoked, expire_le_ms
  // is an integer strictly after now, and derniere_activite_ms is present and at most 300 000 ms
  // old; activity in the future still counts.
  for (const auto& c : cas) EXPECT_EQ(session_active(c.session, t), c.active) << c.nom;
}

}  // namespace
}  // namespace korval::wifi
