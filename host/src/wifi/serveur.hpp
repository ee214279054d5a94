// The listening socket and its threads: a listener that waits for connections
// while the running flag is set and hands each to a pool of threads, at most
// as many connections as PlacesConnexion allows; each reads one request, writes one answer
// and closes.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// The longest the listener waits for a connection before looking at the running flag.
inline constexpr auto kAttenteInactive = std::chrono::milliseconds(30);
inline constexpr auto kAttenteApresErreur = std::chrono::milliseconds(60);
// A request's head must arrive within kDelaiTete, its head and body within
// kDelaiLecture, else the connection is closed unanswered; the whole answer must
// leave within kDelaiEcriture. Connections beyond the places of PlacesConnexion are
// answered 503 at once and closed.
inline constexpr auto kDelaiTete = std::chrono::seconds(3);
inline constexpr auto kDelaiLecture = std::chrono::seconds(10);
inline constexpr auto kDelaiEcriture = std::chrono::seconds(5);

// Opens the listener unless the server already runs (port 0 meaning 47820), then
// gives the server state. On failure the flag stays clear and ip and port keep
// their values.
std::expected<nlohmann::json, std::string> demarrer(const std::shared_ptr<WifiRuntime>& runtime,
                                                    std::uint16_t port);

// Clears the running flag and returns at once; the listener ends on its next loop.
void arreter(WifiRuntime& runtime);

}  // namespace korval::wifi
