// Where the server listens and how collaborators reach it: the ports tried in
// turn, and the LAN address shown to the owner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

inline constexpr std::uint16_t kPortParDefaut = 47820;

// P (47820 for 0), P + 1… while below min(P + 10, 65535): at most ten ports.
std::vector<std::uint16_t> ports_candidats(std::uint16_t demande);

// An address that collaborators can use: IPv4, not 0.0.0.0, not loopback (127…)
// and not link-local (169.254…).
bool adresse_lan_admise(std::string_view adresse);

// The first admissible local address towards the targets, else "127.0.0.1".
std::string adresse_lan(const std::vector<CibleLan>& cibles);

}  // namespace korval::wifi
