#include "wifi/texte.hpp"

#include <gtest/gtest.h>

namespace korval::wifi {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

TEST(ReparerUtf8, RemplaceChaquePartieInvalideMaximale) {
  const std::string f(kFffd);
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Brazzaville été", "Brazzaville été"},
      {"\xF0\x9F\x8F\xA0", "\xF0\x9F\x8F\xA0"},
      {"caf\xE9", "caf" + f},
      {"\xE2\x82", f},  // truncated sequence: one replacement
      {"\xE2\x82"
       "a",
       f + "a"},
      {"\xC0\xAF", f + f},                  // overlong form
      {"\xED\xA0\x80", f + f + f},          // surrogate
      {"\xF4\x90\x80\x80", f + f + f + f},  // beyond U+10FFFF
      {"\x80\xBF", f + f},                  // lone continuation bytes
  };
  for (const auto& [entree, attendu] : cas) EXPECT_EQ(reparer_utf8(entree), attendu) << entree;
}

TEST(Rogner, EspacesUnicodeDesDeuxCotes) {
  EXPECT_EQ(rogner("  Alice "), "Alice");
  EXPECT_EQ(rogner("\t\r\n alice\xC2\xA0"), "alice");  // no-break space
  EXPECT_EQ(rogner("\xE3\x80\x80"
                   "a b"
                   "\xE2\x80\xAF"),
            "a b");
  EXPECT_EQ(rogner("   "), "");
  EXPECT_EQ(rogner(""), "");
}

TEST(Minuscules, ToutUnicode) {
  EXPECT_EQ(minuscules("ALICE"), "alice");
  EXPECT_EQ(minuscules("ÉLODIE Ñ ΣΩ"), "élodie ñ σω");
  EXPECT_EQ(minuscules("a\xFF"
                       "B"),
            "a\xFF"
            "b");  // stray bytes kept as they are
}

TEST(PremiersCaracteres, CoupeParPointDeCode) {
  EXPECT_EQ(premiers_caracteres("Téléphone de Léa", 4), "Télé");
  EXPECT_EQ(premiers_caracteres("abc", 80), "abc");
  EXPECT_EQ(premiers_caracteres("\xF0\x9F\x8F\xA0x", 1), "\xF0\x9F\x8F\xA0");
}

TEST(EgalTempsConstant, MemeLongueurEtMemesOctets) {
  EXPECT_TRUE(egal_temps_constant("a1b2", "a1b2"));
  EXPECT_FALSE(egal_temps_constant("a1b2", "a1b3"));
  EXPECT_FALSE(egal_temps_constant("a1b2", "a1b"));
  EXPECT_FALSE(egal_temps_constant("", "a"));
  EXPECT_TRUE(egal_temps_constant("", ""));
}

}  // namespace
}  // namespace korval::wifi
