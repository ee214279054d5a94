// Which names a request may give this server in its Host header. A page of some
// other site whose name an attacker points at the owner's address (DNS
// rebinding) sends that site's name: it is refused, so no such page can read the
// server's answers from a browser on the network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korval::wifi {

// An IPv4 address in dotted decimal, or the machine's own name alone or followed
// by ".local" (compared in ASCII lower case), either with or without ":port".
bool hote_autorise(std::string_view hote, const std::optional<std::string>& nom_machine);

}  // namespace korval::wifi
