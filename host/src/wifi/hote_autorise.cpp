#include "wifi/hote_autorise.hpp"

#include <algorithm>

#include "wifi/texte.hpp"

namespace korval::wifi {
namespace {

bool chiffres(std::string_view texte) {
  return !texte.empty() && std::ranges::all_of(texte, [](char c) { return c >= '0' && c <= '9'; });
}

// Four decimal parts of at most three digits, each at most 255.
bool ipv4_litterale(std::string_view hote) {
  for (int partie = 0; partie < 4; ++partie) {
    const std::size_t point = hote.find('.');
    const std::string_view nombre = partie == 3 ? hote : hote.substr(0, point);
    if (!chiffres(nombre) || nombre.size() > 3 || std::stoi(std::string(nombre)) > 255) return false;
    if (partie < 3) {
      if (point == std::string_view::npos) return false;
      hote.remove_prefix(point + 1);
    }
  }
  return true;
}

}  // namespace

bool hote_autorise(std::string_view hote, const std::optional<std::string>& nom_machine) {
  if (const std::size_t deux_points = hote.rfind(':'); deux_points != std::string_view::npos) {
    if (!chiffres(hote.substr(deux_points + 1))) return false;
    hote = hote.substr(0, deux_points);
  }
  if (ipv4_litterale(hote)) return true;
  if (!nom_machine || nom_machine->empty()) return false;
  const std::string nom = minuscules_ascii(*nom_machine);
  const std::string demande = minuscules_ascii(hote);
  return demande == nom || demande == nom + ".local";
}

}  // namespace korval::wifi
