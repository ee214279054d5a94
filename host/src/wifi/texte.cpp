/*
 * UTF-8 helpers built on one reader, lire_point, which splits bytes into valid code points or
 * invalid parts. reecrire walks a text with it and hands each piece, with its raw bytes, to a
 * callback; reparer_utf8 and minuscules supply that callback. rogner and premiers_caracteres walk
 * the text with lire_point directly and return views into the caller's buffer. ajouter_point turns
 * lower-cased code points back into UTF-8.
 */
#include "wifi/texte.hpp"

#include <array>

#include "plateforme/plateforme.hpp"

namespace korval::wifi {
namespace {

// Marks an invalid part. lire_point never decodes a value this large, because the lead-byte and
// second-byte checks cap valid results at U+10FFFF.
constexpr char32_t kInvalide = 0xFFFFFFFF;
constexpr std::string_view kRemplacement = "\xEF\xBF\xBD";

struct Point {
  char32_t valeur;       // kInvalide for an invalid part
  std::size_t longueur;  // bytes taken, at least 1
};

// Range allowed for the second byte of a sequence, which excludes overlong forms,
// surrogates and code points above U+10FFFF.
std::pair<unsigned char, unsigned char> plage_second_octet(unsigned char premier) {
  // Only these four lead bytes need a narrower range. For example, after 0xE0 a second byte of
  // 0x80 would spell a code point below U+0800 in three bytes.
  switch (premier) {
    case 0xE0:
      return {0xA0, 0xBF};
    case 0xED:
      return {0x80, 0x9F};
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};
    default:
      return {0x80, 0xBF};
  }
}

// Reads one piece starting at debut, which must be below texte.size(). An invalid part stops
// before the first byte that breaks the sequence, so that byte starts the next read: E2 82 41
// gives an invalid part of length 2, then 'A'.
Point lire_point(std::string_view texte, std::size_t debut) {
  const auto premier = static_cast<unsigned char>(texte[debut]);
  if (premier < 0x80) return {premier, 1};
  // Bytes 0x80–0xC1 and 0xF5–0xFF are rejected on their own with length 1. 0xC0 and 0xC1 could
  // only start overlong two-byte forms.
  const std::size_t longueur = premier >= 0xC2 && premier <= 0xDF   ? 2
                               : premier >= 0xE0 && premier <= 0xEF ? 3
                               : premier >= 0xF0 && premier <= 0xF4 ? 4
                                                                    : 0;
  if (longueur == 0) return {kInvalide, 1};
  // Keeps the lead byte's payload bits: mask 0x1F, 0x0F or 0x07 for a sequence of 2, 3 or 4 bytes.
  char32_t valeur = premier & (0xFF >> (longueur + 1));
  auto [bas, haut] = plage_second_octet(premier);
  for (std::size_t i = 1; i < longueur; ++i) {
    // A sequence cut short by the end of the text is one invalid part covering every byte read so
    // far, so it never runs past texte.size().
    if (debut + i >= texte.size()) return {kInvalide, i};
    const auto octet = static_cast<unsigned char>(texte[debut + i]);
    if (octet < bas || octet > haut) return {kInvalide, i};
    valeur = (valeur << 6) | (octet & 0x3F);
    // Only the second byte has a narrowed range; every later byte may be any continuation byte.
    bas = 0x80;
    haut = 0xBF;
  }
  return {valeur, longueur};
}

// Expects a valid code point and picks the shortest form. For example, U+00E9 gives 0xC3 then
// 0xA9.
void ajouter_point(std::string& sortie, char32_t point) {
  if (point < 0x80) {
    sortie.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    sortie.push_back(static_cast<char>(0xC0 | (point >> 6)));
    sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    sortie.push_back(static_cast<char>(0xE0 | (point >> 12)));
    sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    sortie.push_back(static_cast<char>(0xF0 | (point >> 18)));
    sortie.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

bool est_espace(char32_t point) {
  constexpr std::array<char32_t, 9> kAutres = {0x20,   0x85,   0xA0,   0x1680, 0x2028,
                                               0x2029, 0x202F, 0x205F, 0x3000};
  // kInvalide matches none of these values, so stray bytes count as content rather than space.
  if ((point >= 0x09 && point <= 0x0D) || (point >= 0x2000 && point <= 0x200A)) return true;
  for (char32_t autre : kAutres)
    if (point == autre) return true;
  return false;
}

// Rewrites a text point by point: `ecrire` appends to the output what stands for
// each valid code point or invalid part (given with its bytes).
template <class Ecrire>
std::string reecrire(std::string_view texte, Ecrire ecrire) {
  std::string sortie;
  sortie.reserve(texte.size());
  // Each step advances by at least one byte, so the loop always ends.
  for (std::size_t i = 0; i < texte.size();) {
    const Point point = lire_point(texte, i);
    ecrire(sortie, point.valeur, texte.substr(i, point.longueur));
    i += point.longueur;
  }
  return sortie;
}

}  // namespace

std::string reparer_utf8(std::string_view octets) {
  return reecrire(octets, [](std::string& sortie, char32_t valeur, std::string_view brut) {
    // Valid sequences are copied from the input bytes rather than re-encoded, so text that is
    // already valid comes back unchanged.
    sortie.append(valeur == kInvalide ? kRemplacement : brut);
  });
}

std::string_view rogner(std::string_view texte) {
  std::size_t debut = 0;
  while (debut < texte.size()) {
    const Point point = lire_point(texte, debut);
    if (!est_espace(point.valeur)) break;
    debut += point.longueur;
  }
  // Starting at debut makes an empty or all-space text return an empty view. The result points
  // into the caller's buffer and must not outlive it.
  std::size_t fin = debut;
  for (std::size_t i = debut; i < texte.size();) {
    const Point point = lire_point(texte, i);
    i += point.longueur;
    // fin moves past each non-space piece only, so any run of trailing space after the last one is
    // dropped.
    if (!est_espace(point.valeur)) fin = i;
  }
  return texte.substr(debut, fin - debut);
}

std::string minuscules(std::string_view texte) {
  // Stray bytes are kept as they are.
  return reecrire(texte, [](std::string& sortie, char32_t valeur, std::string_view brut) {
    // Valid points are re-encoded from the platform's lower-case mapping while invalid parts stay
    // raw, so the result need not be valid UTF-8.
    if (valeur == kInvalide)
      sortie.append(brut);
    else
      ajouter_point(sortie, plateforme::minuscule_unicode(valeur));
  });
}

std::string minuscules_ascii(std::string_view texte) {
  std::string resultat(texte);
  // Bytes 0x80 and above are never touched, so multi-byte UTF-8 sequences pass through unchanged.
  for (char& c : resultat)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return resultat;
}

std::string_view premiers_caracteres(std::string_view texte, std::size_t nombre) {
  std::size_t fin = 0;
  // Each invalid part counts as one character, and a cut never splits a valid sequence. fin never
  // passes texte.size(), and a nombre of zero gives an empty view.
  for (std::size_t compte = 0; compte < nombre && fin < texte.size(); ++compte)
    fin += lire_point(texte, fin).longueur;
  return texte.substr(0, fin);
}

bool egal_temps_constant(std::string_view a, std::string_view b) {
  // Texts of different lengths return before any byte is compared.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // OR-ing the XOR of each byte pair keeps every differing bit, so an early difference cannot be
  // cancelled by later equal bytes.
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace korval::wifi
