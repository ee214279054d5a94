#include "coquille/reponse_fenetre.hpp"

#include <string>

#include "assets/cache_assets.hpp"
#include "wifi/texte.hpp"

namespace korval::coquille {
namespace {

bool hote_de_la_fenetre(std::string_view hote, std::uint16_t port) {
  std::string suffixe(1, ':');
  suffixe += std::to_string(port);
  if (!hote.ends_with(suffixe)) return false;
  const std::string nom = wifi::minuscules_ascii(hote.substr(0, hote.size() - suffixe.size()));
  return nom == "127.0.0.1" || nom == "localhost";
}

}  // namespace

wifi::Reponse reponse_fenetre(const wifi::Requete& requete, std::uint16_t port) {
  if (!requete.hote || !hote_de_la_fenetre(*requete.hote, port))
    return wifi::reponse_texte(400, "Adresse de la fenêtre non reconnue.");
  if (requete.methode != "GET" && requete.methode != "HEAD")
    return wifi::reponse_texte(405, "Method Not Allowed");
  auto asset = assets::cache_assets().chercher(requete.chemin);
  if (!asset) return wifi::reponse_texte(404, "Not Found");
  return {200, std::string(asset->type_contenu), std::move(asset->octets)};
}

}  // namespace korval::coquille
