// The routes that open and close collaborator sessions: sign-in hints, invitation
// redemption, sign-in (with the forced change of credentials at first access) and
// sign-out. The host only stores and compares the hashes made by the browsers.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "wifi/reponse.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// `adresse` is the device's: the routes that can be used to guess (codes,
// identifiers, PINs) count its failures and hold it back past its allowance.

// GET /api/wifi/salt?identifiant=…
Reponse traiter_sel(EtatWifi& etat, std::string_view requete, std::int64_t maintenant,
                    const std::string& adresse = {});

// POST /api/wifi/rejoindre
Reponse traiter_rejoindre(EtatWifi& etat, const nlohmann::json& corps, std::int64_t maintenant,
                          const std::string& adresse = {});

// POST /api/wifi/login: the identifier's lock-out is kept per address, so that
// nobody can lock a colleague out from another device.
Reponse traiter_connexion(EtatWifi& etat, const nlohmann::json& corps, std::int64_t maintenant,
                          const std::string& adresse = {});

// POST /api/wifi/logout: always 200, whether a session matched or not.
Reponse traiter_deconnexion(EtatWifi& etat, std::string_view jeton, std::int64_t maintenant);

}  // namespace korval::wifi
