/*
 * Keeps collaborator sessions as JSON objects in etat.sessions, matched by bearer token in
 * constant time. authentifier takes the first session holding the token, lets motif_de_refus
 * refuse it, then stamps its activity and copies its account. Revocation only sets the revoquee
 * flag; entries leave the list only in faire_place_session, which prunes it ahead of a sign-in's
 * nouvelle_session record.
 */
#include "wifi/sessions.hpp"

#include <algorithm>

#include "wifi/comptes.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/texte.hpp"

namespace korval::wifi {
namespace {

bool porte_le_jeton(const nlohmann::json& session, std::string_view jeton) {
  const auto propre = texte(session, "token");
  // An empty token, or a session without a text token, never matches.
  return !jeton.empty() && propre && egal_temps_constant(*propre, jeton);
}

std::unexpected<Refus> refuser(std::string erreur) {
  return std::unexpected(Refus{401, std::move(erreur)});
}

std::expected<std::size_t, Refus> trouver_session(const EtatWifi& etat, std::string_view jeton) {
  if (jeton.empty()) return refuser("Jeton de session manquant.");
  for (std::size_t i = 0; i < etat.sessions.size(); ++i)
    if (porte_le_jeton(etat.sessions[i], jeton)) return i;
  return refuser("Session inconnue ou expirée.");
}

// Why a found session may not be used now; the session is then marked revoked
// when it is its own state (expiry, suspended account) that refuses it.
std::optional<std::string> motif_de_refus(nlohmann::json& session, const nlohmann::json* compte,
                                          std::int64_t maintenant) {
  // A session already revoked is refused at once and left as it is.
  if (est_vrai(session, "revoquee")) return "Session révoquée par le Propriétaire.";
  std::optional<std::string> motif;
  const std::int64_t derniere = entier(session, "derniere_activite_ms").value_or(0);
  // A missing expiry or last activity reads as 0 and so refuses the session; a last activity ahead
  // of now counts as no idle time; a missing account refuses without marking the session revoked.
  if (entier(session, "expire_le_ms").value_or(0) < maintenant)
    motif = "Session expirée (durée maximale de 24 heures atteinte).";
  else if (std::max<std::int64_t>(0, maintenant - derniere) > kInactiviteMaxMs)
    motif = "Session expirée après 5 minutes d'inactivité.";
  else if (compte == nullptr)
    return "Compte collaborateur introuvable.";
  else if (!compte_actif(*compte))
    motif = "Ce compte a été révoqué par le Propriétaire.";
  // Once marked, the session stays refused by the first check even if its account becomes active
  // again.
  if (motif) session["revoquee"] = true;
  return motif;
}

}  // namespace

std::expected<Authentification, Refus> authentifier(EtatWifi& etat, std::string_view jeton,
                                                    std::int64_t maintenant) {
  const auto index = trouver_session(etat, jeton);
  if (!index) return std::unexpected(index.error());
  nlohmann::json& session = etat.sessions[*index];
  const nlohmann::json* compte = compte_par_id(etat.comptes, texte_ou_vide(session, "compte_id"));
  if (auto motif = motif_de_refus(session, compte, maintenant)) return refuser(std::move(*motif));
  // Activity is stamped only after every check passes, so a refused request never extends the idle
  // window; the 24-hour expiry never moves.
  session["derniere_activite_ms"] = maintenant;
  // compte is non-null here, since motif_de_refus refuses a null account.
  return Authentification{*index, *compte};
}

bool session_active(const nlohmann::json& session, std::int64_t maintenant) {
  const auto expire = entier(session, "expire_le_ms");
  const std::int64_t derniere = entier(session, "derniere_activite_ms").value_or(0);
  // A missing expiry makes the session inactive; a missing last activity reads as 0, so long idle,
  // while one ahead of now passes.
  return !est_vrai(session, "revoquee") && expire && *expire > maintenant &&
         maintenant - derniere <= kInactiviteMaxMs;
}

nlohmann::json sessions_actives(const EtatWifi& etat, std::int64_t maintenant) {
  auto actives = nlohmann::json::array();
  for (const auto& session : etat.sessions)
    if (session_active(session, maintenant)) actives.push_back(session);
  return actives;
}

nlohmann::json nouvelle_session(const nlohmann::json& compte, std::string jeton,
                                std::string device_label, std::int64_t maintenant) {
  // The expiry is fixed at creation: a session created at 1,000 ms ends at 86,401,000 ms whatever
  // its activity.
  return {
      {"token", std::move(jeton)},
      {"compte_id", texte_ou_vide(compte, "id")},
      {"identifiant", texte_ou_vide(compte, "identifiant")},
      {"nom_complet", texte_ou_vide(compte, "nom_complet")},
      {"role", role_du_compte(compte)},
      {"device_label", std::move(device_label)},
      {"cree_le_ms", maintenant},
      {"derniere_activite_ms", maintenant},
      {"expire_le_ms", maintenant + kDureeSessionMs},
      {"revoquee", false},
  };
}

void faire_place_session(EtatWifi& etat, std::string_view compte_id, std::int64_t maintenant) {
  auto& sessions = etat.sessions.get_ref<nlohmann::json::array_t&>();
  // get_ref needs etat.sessions to be an array; dead sessions of every account go first, so only
  // live ones are counted.
  std::erase_if(sessions, [&](const nlohmann::json& s) { return !session_active(s, maintenant); });
  std::size_t du_compte = std::ranges::count_if(
      sessions, [&](const nlohmann::json& s) { return texte(s, "compte_id") == compte_id; });
  // In creation order: the first of the account's are the oldest.
  std::erase_if(sessions, [&](const nlohmann::json& s) {
    // Removes the account's sessions from the front while the count is still kSessionsParCompteMax
    // or more: with 6 live ones the first two go, leaving 4 beside the new one.
    if (du_compte < kSessionsParCompteMax || texte(s, "compte_id") != compte_id) return false;
    --du_compte;
    return true;
  });
}

void revoquer_jeton(EtatWifi& etat, std::string_view jeton) {
  for (auto& session : etat.sessions)
    if (porte_le_jeton(session, jeton)) session["revoquee"] = true;
}

void revoquer_sessions_sans_compte_actif(EtatWifi& etat) {
  for (auto& session : etat.sessions) {
    const auto* compte = compte_par_id(etat.comptes, texte_ou_vide(session, "compte_id"));
    if (compte == nullptr || !compte_actif(*compte)) session["revoquee"] = true;
  }
}

}  // namespace korval::wifi
