// Failed attempts of one device (its address) on the routes that guess: invitation
// codes, identifiers, PINs. Past its allowance the device is answered 429 before
// anything is looked up, whatever it asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "wifi/reponse.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// The 429 answer while the address must wait, else nothing.
std::optional<Reponse> adresse_retenue(const EtatWifi& etat, const std::string& adresse,
                                       std::int64_t maintenant);

// The answer, after counting it as a failure of the address when it is not a 200.
Reponse compter_issue(EtatWifi& etat, const std::string& adresse, std::int64_t maintenant,
                      Reponse reponse);

}  // namespace korval::wifi
