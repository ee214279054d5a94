#include "wifi/ecoute.hpp"

#include <algorithm>

#include "plateforme/reseau.hpp"

namespace korval::wifi {

std::vector<std::uint16_t> ports_candidats(std::uint16_t demande) {
  const std::uint32_t premier = demande == 0 ? kPortParDefaut : demande;
  const std::uint32_t limite = std::min<std::uint32_t>(premier + 10, 65535);
  std::vector<std::uint16_t> ports;
  for (std::uint32_t port = premier; port < limite; ++port)
    ports.push_back(static_cast<std::uint16_t>(port));
  return ports;
}

bool adresse_lan_admise(std::string_view adresse) {
  unsigned octets = 0;
  unsigned valeur = 0;
  bool chiffre = false;
  for (char c : adresse) {
    if (c >= '0' && c <= '9' && (valeur = valeur * 10 + unsigned(c - '0')) <= 255) {
      chiffre = true;
    } else if (c == '.' && chiffre && octets < 3) {
      ++octets;
      valeur = 0;
      chiffre = false;
    } else {
      return false;
    }
  }
  if (octets != 3 || !chiffre) return false;
  return adresse != "0.0.0.0" && !adresse.starts_with("127") && !adresse.starts_with("169.254");
}

std::string adresse_lan(const std::vector<CibleLan>& cibles) {
  for (const auto& cible : cibles)
    if (auto locale = plateforme::adresse_locale_vers(cible.hote, cible.port);
        locale && adresse_lan_admise(*locale))
      return *locale;
  return "127.0.0.1";
}

}  // namespace korval::wifi
