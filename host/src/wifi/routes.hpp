// Dispatch of one parsed request: OPTIONS, then the route table (exact method and
// path), then the interface's files for GET and HEAD, otherwise 405. JSON routes
// parse their body first, then hold the state's lock until their answer is written.
#pragma once

#include <functional>

#include "wifi/reponse.hpp"
#include "wifi/requete.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

using EcrireReponse = std::function<void(const Reponse&)>;

void traiter_requete(WifiRuntime& runtime, const Requete& requete, const EcrireReponse& ecrire);

// The answer that traiter_requete would write.
Reponse repondre(WifiRuntime& runtime, const Requete& requete);

}  // namespace korval::wifi
