#include "wifi/routes.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "wifi/acces.hpp"
#include "wifi/hote_autorise.hpp"
#include "wifi/fichiers_interface.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/mutations.hpp"
#include "wifi/protocole.hpp"
#include "wifi/sessions.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

// A JSON route's work once the lock is held: the state, the request, its parsed
// body (an empty object for GET routes) and the time read after locking.
using Traitement = Reponse (*)(EtatWifi&, const Requete&, const json&, std::int64_t);

struct Route {
  std::string_view methode;
  std::string_view chemin;
  std::size_t corps_max;  // bytes of body read; a longer one is refused unread
  Traitement traitement;
};

constexpr std::array<Route, 7> kRoutes = {{
    {"GET", "/api/wifi/info", 0,
     [](EtatWifi& e, const Requete&, const json&, std::int64_t) { return traiter_info(e); }},
    {"GET", "/api/wifi/salt", 0,
     [](EtatWifi& e, const Requete& r, const json&, std::int64_t t) {
       return traiter_sel(e, r.requete, t, r.adresse);
     }},
    {"POST", "/api/wifi/rejoindre", kCorpsAccesMax,
     [](EtatWifi& e, const Requete& r, const json& c, std::int64_t t) {
       return traiter_rejoindre(e, c, t, r.adresse);
     }},
    {"POST", "/api/wifi/login", kCorpsAccesMax,
     [](EtatWifi& e, const Requete& r, const json& c, std::int64_t t) {
       return traiter_connexion(e, c, t, r.adresse);
     }},
    {"POST", "/api/wifi/logout", kCorpsAccesMax,
     [](EtatWifi& e, const Requete& r, const json&, std::int64_t t) {
       return traiter_deconnexion(e, r.jeton, t);
     }},
    {"GET", "/api/wifi/snapshot", 0,
     [](EtatWifi& e, const Requete& r, const json&, std::int64_t t) {
       return traiter_instantane(e, r.jeton, t);
     }},
    {"POST", "/api/wifi/mutate", kCorpsMutationMax,
     [](EtatWifi& e, const Requete& r, const json& c, std::int64_t t) {
       return traiter_mutation(e, c, r.jeton, t);
     }},
}};

const Route* route_de(const Requete& requete) {
  for (const auto& route : kRoutes)
    if (route.methode == requete.methode && route.chemin == requete.chemin) return &route;
  return nullptr;
}

}  // namespace

std::size_t corps_lu(const Requete& tete) {
  const Route* route = route_de(tete);
  return route == nullptr ? 0 : std::min(tete.longueur, route->corps_max);
}

std::optional<Reponse> refus_avant_corps(WifiRuntime& runtime, const Requete& tete) {
  if (!tete.hote || !hote_autorise(*tete.hote, runtime.options().nom_machine))
    return reponse_erreur(400, kTexteHoteRefuse);
  const Route* route = route_de(tete);
  if (route == nullptr) return std::nullopt;
  if (tete.longueur > route->corps_max)
    return reponse_erreur(413, route->chemin == "/api/wifi/mutate" ? kTexteFicheTropGrande
                                                                   : kTexteRequeteTropGrande);
  // A change is read only from a device signed in: nobody else makes the server
  // hold a record's bytes.
  if (route->chemin == "/api/wifi/mutate") {
    std::lock_guard verrou(runtime.verrou);
    const auto session = authentifier(runtime.etat, tete.jeton, runtime.maintenant());
    if (!session) return reponse_erreur(session.error().code, session.error().erreur);
  }
  return std::nullopt;
}

Reponse repondre(WifiRuntime& runtime, const Requete& requete) {
  if (requete.methode == "OPTIONS") return reponse_texte(204, "");
  if (const Route* route = route_de(requete)) {
    const json corps = route->methode == "POST" ? objet_du_corps(requete.corps) : json::object();
    std::optional<EcritureEtat> ecriture;
    Reponse reponse;
    {
      std::lock_guard verrou(runtime.verrou);
      reponse = route->traitement(runtime.etat, requete, corps, runtime.maintenant());
      ecriture = std::exchange(runtime.etat.ecriture_en_attente, std::nullopt);
      // An accepted change is written before the lock is released: the owner's
      // pull may take it as soon as the lock is free, and a change pulled must
      // never be accepted again after a restart.
      if (ecriture && route->chemin == "/api/wifi/mutate") {
        runtime.ecrivain.ecrire(*ecriture);
        ecriture.reset();
      }
    }
    // Sign-ins and sign-outs are written after the lock, before the answer leaves;
    // a content prepared earlier never replaces one written since.
    if (ecriture) runtime.ecrivain.ecrire(*ecriture);
    return reponse;
  }
  if (requete.methode == "GET" || requete.methode == "HEAD")
    return servir_interface(requete.chemin, runtime.options().dossier_secours);
  return reponse_texte(405, "Method Not Allowed");
}

}  // namespace korval::wifi
