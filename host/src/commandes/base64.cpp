#include "commandes/base64.hpp"

#include <array>
#include <cstdint>

namespace korval::commandes {
namespace {

constexpr int kInvalide = -1;
constexpr int kBlanc = -2;

constexpr std::array<int, 256> table_valeurs() {
  std::array<int, 256> table{};
  table.fill(kInvalide);
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
  for (char blanc : {' ', '\t', '\n', '\f', '\r'}) table[static_cast<unsigned char>(blanc)] = kBlanc;
  return table;
}

constexpr auto kValeurs = table_valeurs();

}  // namespace

std::expected<std::string, std::string> decoder_base64(std::string_view texte) {
  std::string octets;
  octets.reserve(texte.size() / 4 * 3 + 3);
  std::uint32_t accumulateur = 0;
  int bits = 0;
  for (char caractere : texte) {
    if (caractere == '=') break;
    const int valeur = kValeurs[static_cast<unsigned char>(caractere)];
    if (valeur == kBlanc) continue;
    if (valeur == kInvalide) return std::unexpected(std::string(kErreurBase64));
    accumulateur = (accumulateur << 6) | static_cast<std::uint32_t>(valeur);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      octets.push_back(static_cast<char>((accumulateur >> bits) & 0xFF));
    }
  }
  return octets;
}

}  // namespace korval::commandes
