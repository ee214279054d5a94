#include "commandes/base64.hpp"

#include <gtest/gtest.h>

namespace korval::commandes {
namespace {

struct CasBase64 {
  std::string entree;
  std::optional<std::string> attendu;  // nothing: the error text
};

std::string texte_long_en_lignes() {
  // "Quittance de loyer " repeated, encoded, then cut into 76-character lines.
  return "UXVpdHRhbmNlIGRlIGxveWVyIFF1aXR0YW5jZSBkZSBsb3llciBRdWl0dGFuY2UgZGUgbG95ZXIg\r\n"
         "UXVpdHRhbmNlIGRlIGxveWVyIA==\r\n";
}

TEST(DecoderBase64, AppliqueSesReglesSurChaqueCas) {
  const std::vector<CasBase64> cas = {
      {"QUJD", "ABC"},
      {"QUI", "AB"},                  // missing padding
      {"QUI=", "AB"},
      {"QU=JD", "A"},                 // everything after "=" is ignored
      {"QU=*!", "A"},
      {"Q", ""},                      // six bits make no byte
      {"", ""},
      {" Q U\tJ\nD\f\r", "ABC"},      // the five ASCII white-space characters
      {"+/+/", "\xfb\xff\xbf"},
      {texte_long_en_lignes(), "Quittance de loyer Quittance de loyer Quittance de loyer "
                               "Quittance de loyer "},
      {"QU*D", std::nullopt},
      {"QUJD-_", std::nullopt},       // URL-safe alphabet is not accepted
      {"QU\vJD", std::nullopt},       // vertical tab is not white space here
      {"QUJ\xc3\xa9", std::nullopt},
      {std::string("QU\0JD", 5), std::nullopt},
  };
  for (const auto& [entree, attendu] : cas) {
    SCOPED_TRACE(entree);
    const auto resultat = decoder_base64(entree);
    if (attendu) {
      ASSERT_TRUE(resultat.has_value()) << resultat.error();
      EXPECT_EQ(*resultat, *attendu);
    } else {
      ASSERT_FALSE(resultat.has_value());
      EXPECT_EQ(resultat.error(), "Caractère base64 invalide");
    }
  }
}

}  // namespace
}  // namespace korval::commandes
