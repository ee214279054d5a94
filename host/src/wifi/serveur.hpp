// The listening socket and its threads: a listener that waits for connections
// while the running flag is set and hands each to a pool of threads, at most
// kConnexionsMax connections at once; each reads one request, writes one answer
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
// Head and body of a request must arrive within this, else the connection is
// closed unanswered; the whole answer must leave within kDelaiEcriture.
inline constexpr auto kDelaiLecture = std::chrono::seconds(10);
inline constexpr auto kDelaiEcriture = std::chrono::seconds(5);
// Connections served at once; beyond, a connection is answered 503 and closed, so
// idle or slow clients cannot use up the threads and descriptors.
inline constexpr unsigned kConnexionsMax = 64;
inline constexpr std::string_view kTexteServeurOccupe =
    "Trop d'appareils connectés en même temps au partage Wi-Fi. Réessayez dans un instant.";

// Opens the listener unless the server already runs (port 0 meaning 47820), then
// gives the server state. On failure the flag stays clear and ip and port keep
// their values.
std::expected<nlohmann::json, std::string> demarrer(const std::shared_ptr<WifiRuntime>& runtime,
                                                    std::uint16_t port);

// Clears the running flag and returns at once; the listener ends on its next loop.
void arreter(WifiRuntime& runtime);

}  // namespace korval::wifi
