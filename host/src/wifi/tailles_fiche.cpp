/*
 * Size and identifier checks for collaborator records: each text value is tested before the
 * record's whole compact JSON size, and taille_tables sums those same sizes across every table
 * array.
 */
#include "wifi/tailles_fiche.hpp"

#include <algorithm>

#include "wifi/reponse.hpp"

namespace korval::wifi {

bool identifiant_valide(std::string_view id) {
  return !id.empty() && id.size() <= kIdentifiantMax &&
         std::ranges::none_of(id, [](char c) {
           const auto octet = static_cast<unsigned char>(c);
           // Only bytes below 0x20 and DEL are refused; bytes from 0x80 up pass.
           return octet < 0x20 || octet == 0x7f;
         });
}

std::size_t taille_fiche(const nlohmann::json& fiche) { return texte_json(fiche).size(); }

std::optional<std::string> depassement_taille(const nlohmann::json& fiche) {
  for (const auto& [cle, valeur] : fiche.items())
    if (valeur.is_string() && valeur.get_ref<const std::string&>().size() > kValeurTexteMax)
      return "Valeur trop longue pour « " + cle + " » : 64 Kio au plus.";
  if (taille_fiche(fiche) > kFicheMax) return "Fiche trop volumineuse : 256 Kio au plus.";
  return std::nullopt;
}

std::size_t taille_tables(const nlohmann::json& tables) {
  std::size_t total = 0;
  // Anything but an object counts as 0 bytes, as do non-array entries inside it.
  if (!tables.is_object()) return total;
  for (const auto& [nom, fiches] : tables.items())
    if (fiches.is_array())
      for (const auto& fiche : fiches) total += taille_fiche(fiche);
  return total;
}

}  // namespace korval::wifi
