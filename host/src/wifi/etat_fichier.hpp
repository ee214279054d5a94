// wifi_state.json: the sessions, the applied operation identifiers and the
// revision, kept across restarts of the server. It holds bearer tokens, so the
// file and its folder are readable by the user only. Every failure is silent:
// the host keeps working from memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// <local data>/KORVAL/<cleaned package identifier>/wifi_state.json, or nothing
// without a local data folder.
std::optional<std::filesystem::path> chemin_fichier_etat(const EtatWifi& etat);

// Takes the saved sessions that are neither revoked nor past their 24 hours, the
// applied identifiers, and the larger revision.
void charger_etat(EtatWifi& etat, std::int64_t maintenant);

// Writes the file whole, now. Sessions that can never be active again (revoked, or
// past their 24 hours) are left out: they would only make every save longer.
void enregistrer_etat(const EtatWifi& etat, std::int64_t maintenant);

// Prepares the same content as `ecriture_en_attente`, for the caller to write once
// the lock is released (a later preparation replaces an earlier one not written yet).
void demander_enregistrement(EtatWifi& etat, std::int64_t maintenant);

}  // namespace korval::wifi
