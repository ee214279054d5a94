// The six Wi-Fi commands of the native bridge, each working under the runtime's
// lock. Documents (server state, pull result) are returned as JSON texts.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "commandes/table_commandes.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// Applies a valid snapshot and reloads the saved sessions (an invalid text is
// ignored), then starts the server unless it runs; the server state's JSON text.
std::expected<std::string, std::string> demarrer_serveur_wifi(
    const std::shared_ptr<WifiRuntime>& runtime, std::uint16_t port,
    std::string_view snapshot_json);

std::string etat_serveur_wifi(WifiRuntime& runtime);

// {"ok":true,"revision":…} once applied; an invalid text changes nothing.
std::expected<std::string, std::string> maj_snapshot_wifi(WifiRuntime& runtime,
                                                          std::string_view snapshot_json);

std::string tirer_mutations_wifi(WifiRuntime& runtime);

void revoquer_session_wifi(WifiRuntime& runtime, std::string_view jeton);

void enregistrer_commandes_wifi(commandes::TableCommandes& table,
                                std::shared_ptr<WifiRuntime> runtime);

}  // namespace korval::wifi
