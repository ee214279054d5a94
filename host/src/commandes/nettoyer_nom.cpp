#include "commandes/nettoyer_nom.hpp"

namespace korval::commandes {
namespace {

bool caractere_admis(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == ' ' || c == '_' || c == '-' || c == '.';
}

// Length of the UTF-8 sequence starting at `debut`, or 1 for a byte that starts no
// valid sequence (so that each stray byte becomes one "_").
std::size_t longueur_sequence(std::string_view texte, std::size_t debut) {
  const auto premier = static_cast<unsigned char>(texte[debut]);
  std::size_t longueur = premier >= 0xF0 && premier <= 0xF4 ? 4
                         : premier >= 0xE0 && premier <= 0xEF ? 3
                         : premier >= 0xC2 && premier <= 0xDF ? 2
                                                              : 1;
  if (longueur == 1 || debut + longueur > texte.size()) return 1;
  for (std::size_t i = 1; i < longueur; ++i)
    if ((static_cast<unsigned char>(texte[debut + i]) & 0xC0) != 0x80) return 1;
  return longueur;
}

}  // namespace

std::string nettoyer_nom(std::string_view nom, std::string_view repli) {
  std::string propre;
  for (std::size_t i = 0; i < nom.size();) {
    const auto c = static_cast<unsigned char>(nom[i]);
    if (caractere_admis(c)) {
      propre.push_back(static_cast<char>(c));
      ++i;
    } else {
      propre.push_back('_');
      i += longueur_sequence(nom, i);
    }
  }
  // After the replacement the only white space left is the ASCII space. Spaces and
  // dots are trimmed together, so that a name such as ". ." leaves nothing behind
  // rather than a lone space.
  const auto debut = propre.find_first_not_of(" .");
  if (debut == std::string::npos) return std::string(repli);
  propre = propre.substr(debut, propre.find_last_not_of(" .") - debut + 1);

  if (propre.find("..") != std::string::npos) return std::string(repli);
  return propre;
}

}  // namespace korval::commandes
