// Collaborator sessions: creation at sign-in, the checks of every authenticated
// request (expiry after 24 hours or 5 minutes idle, revocation, account still
// active), and revocation by token or by account.
#pragma once

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

inline constexpr std::int64_t kDureeSessionMs = 86'400'000;
inline constexpr std::int64_t kInactiviteMaxMs = 300'000;
inline constexpr std::size_t kSessionsParCompteMax = 5;

struct Refus {
  int code;
  std::string erreur;
};

struct Authentification {
  std::size_t index;      // in etat.sessions
  nlohmann::json compte;  // a copy of the session's account
};

// Checks the bearer token and records the activity; a session found expired or
// whose account was suspended is marked revoked. Failures are 401 with their text.
std::expected<Authentification, Refus> authentifier(EtatWifi& etat, std::string_view jeton,
                                                    std::int64_t maintenant);

bool session_active(const nlohmann::json& session, std::int64_t maintenant);

// Copies of the active sessions, tokens included, in list order.
nlohmann::json sessions_actives(const EtatWifi& etat, std::int64_t maintenant);

// The session record of a sign-in from `compte` with the device's label.
nlohmann::json nouvelle_session(const nlohmann::json& compte, std::string jeton,
                                std::string device_label, std::int64_t maintenant);

// Before a sign-in of the account: drops from memory every session that can never
// be used again (revoked, past 24 hours or idle beyond 5 minutes), then ends the
// account's oldest sessions so that the new one makes at most kSessionsParCompteMax.
void faire_place_session(EtatWifi& etat, std::string_view compte_id, std::int64_t maintenant);

// Marks revoked every session holding this token (compared in constant time).
void revoquer_jeton(EtatWifi& etat, std::string_view jeton);

// Marks revoked every session whose account is absent from `comptes` or not active.
void revoquer_sessions_sans_compte_actif(EtatWifi& etat);

}  // namespace korval::wifi
