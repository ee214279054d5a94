// The listening socket and its threads: a listener that polls for connections
// while the running flag is set, and one thread per connection that reads one
// request, writes one answer and closes.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

inline constexpr auto kAttenteInactive = std::chrono::milliseconds(30);
inline constexpr auto kAttenteApresErreur = std::chrono::milliseconds(60);
inline constexpr auto kDelaiConnexion = std::chrono::seconds(5);

// Opens the listener unless the server already runs (port 0 meaning 47820), then
// gives the server state. On failure the flag stays clear and ip and port keep
// their values.
std::expected<nlohmann::json, std::string> demarrer(const std::shared_ptr<WifiRuntime>& runtime,
                                                    std::uint16_t port);

// Clears the running flag and returns at once; the listener ends on its next loop.
void arreter(WifiRuntime& runtime);

}  // namespace korval::wifi
