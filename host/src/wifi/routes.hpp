// Dispatch of one parsed request: OPTIONS, then the route table (exact method and
// path), then the interface's files for GET and HEAD, otherwise 405. JSON routes
// parse their body first, then hold the state's lock while they build their answer
// only: it is written after the lock is released, so a client slow to read it
// holds up nobody else.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "wifi/reponse.hpp"
#include "wifi/requete.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

// Bodies of the sign-in routes (join, sign-in, sign-out) and of a change: a record
// of at most 256 KiB and its envelope.
inline constexpr std::size_t kCorpsAccesMax = 4 * 1024;
inline constexpr std::size_t kCorpsMutationMax = 320 * 1024;

inline constexpr std::string_view kTexteHoteRefuse =
    "Adresse du partage Wi-Fi non reconnue : ouvrez-le par son adresse IP.";
inline constexpr std::string_view kTexteRequeteTropGrande = "Requête trop volumineuse.";
inline constexpr std::string_view kTexteFicheTropGrande = "Fiche trop volumineuse : 256 Kio au plus.";

// The answer due before a request's body is read, or nothing when the body may be
// read: a Host this server does not answer to, a body beyond its route's limit, a
// change sent without a valid session.
std::optional<Reponse> refus_avant_corps(WifiRuntime& runtime, const Requete& tete);

// The bytes of body the request's route reads: none for a route without a body, or
// for a path that no route takes (the interface's files).
std::size_t corps_lu(const Requete& tete);

// The answer to a whole request.
Reponse repondre(WifiRuntime& runtime, const Requete& requete);

}  // namespace korval::wifi
