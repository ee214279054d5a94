// The documents of the sync protocol that only read the state (apart from the
// pull, which hands the queue over): host description, snapshot for a session,
// server state and pull result.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "wifi/reponse.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// GET /api/wifi/info (no session needed).
Reponse traiter_info(const EtatWifi& etat);

// GET /api/wifi/snapshot
Reponse traiter_instantane(EtatWifi& etat, std::string_view jeton, std::int64_t maintenant);

// actif, ip, port, url_base (empty while stopped), active sessions, revision.
nlohmann::json etat_serveur(const EtatWifi& etat, bool actif, std::int64_t maintenant);

// The whole queue and the changed account and invitation lists, then the queue is
// emptied and the change marks cleared: a pulled queue is gone from the host.
nlohmann::json tirer_mutations(EtatWifi& etat, std::int64_t maintenant);

}  // namespace korval::wifi
