// The owner's snapshot taken into the host's state. Changes accepted from
// collaborators and not yet pulled are replayed on the new tables, so that no
// collaborator sees an accepted change vanish.
#pragma once

#include <nlohmann/json.hpp>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// Members are taken (moved out of the snapshot) only when present with the expected
// type; the revision always goes up by one. Besides the whole `tables`, a snapshot
// may carry only the records changed since the owner's last push: `fiches_modifiees`
// (table -> records, each put in place by id) and `fiches_supprimees` (table -> ids).
// The changes still queued are replayed over the result in both cases.
void appliquer_instantane(EtatWifi& etat, nlohmann::json instantane);

// Puts a record in a table: replaces the first element with its id, else appends it.
void placer_fiche(nlohmann::json& table, const nlohmann::json& fiche);

// Removes every element of the table whose id is `id`.
void retirer_fiches(nlohmann::json& table, std::string_view id);

}  // namespace korval::wifi
