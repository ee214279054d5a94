// The owner's snapshot taken into the host's state. Changes accepted from
// collaborators and not yet pulled are replayed on the new tables, so that no
// collaborator sees an accepted change vanish.
#pragma once

#include <nlohmann/json.hpp>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// Members are taken (moved out of the snapshot) only when present with the expected
// type; the revision always goes up by one.
void appliquer_instantane(EtatWifi& etat, nlohmann::json instantane);

// Puts a record in a table: replaces the first element with its id, else appends it.
void placer_fiche(nlohmann::json& table, const nlohmann::json& fiche);

// Removes every element of the table whose id is `id`.
void retirer_fiches(nlohmann::json& table, std::string_view id);

}  // namespace korval::wifi
