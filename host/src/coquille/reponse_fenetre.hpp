// What the window's own origin answers on the webview library's backend: the
// embedded files, and nothing else.
#pragma once

#include <cstdint>

#include "wifi/reponse.hpp"
#include "wifi/requete.hpp"

namespace korval::coquille {

// The answer to one request made to http://127.0.0.1:<port>/:
// - 400 when its Host is not "127.0.0.1:<port>" or "localhost:<port>": a page of
//   another site whose name an attacker points at 127.0.0.1 (DNS rebinding) sends
//   that name, and must not read the interface;
// - 405 for a method other than GET and HEAD;
// - the embedded file at its path ("/" is the start page), pages with the window's
//   content-security policy; 404 for any other path, so nothing but the embedded
//   set is ever reachable (no folder behind it, no listing).
// HEAD gets the head of GET's answer: the caller leaves the body out.
wifi::Reponse reponse_fenetre(const wifi::Requete& requete, std::uint16_t port);

}  // namespace korval::coquille
