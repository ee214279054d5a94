#include "wifi/jeton.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <set>
#include <thread>

namespace korval::wifi {
namespace {

// Published SipHash-1-3 vectors: key 00 01 … 0f, message 00 01 … (n - 1), output
// as the 64-bit value of its eight little-endian bytes.
TEST(SipHash13, VecteursPublies) {
  const CleSipHash cle = {0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  const std::vector<std::pair<std::size_t, std::uint64_t>> cas = {
      {0, 0xabac0158050fc4dcULL},  {1, 0xc9f49bf37d57ca93ULL},  {7, 0xd3927d989bb11140ULL},
      {8, 0x369095118d299a8eULL},  {15, 0xd320d86d2a519956ULL}, {16, 0xcc4fdd1a7d908b66ULL},
      {24, 0xf464aeb267349c8cULL}, {63, 0x9d199062b7bbb3a8ULL},
  };
  std::vector<std::uint8_t> message(64);
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(i);
  for (const auto& [longueur, attendu] : cas)
    EXPECT_EQ(siphash13(cle, std::span(message).first(longueur)), attendu) << longueur;
}

TEST(GenererJeton, SoixanteQuatreHexadecimauxTousDifferentsEntreFils) {
  std::set<std::string> jetons;
  std::mutex verrou;
  std::vector<std::thread> fils;
  for (int f = 0; f < 4; ++f)
    fils.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        auto jeton = generer_jeton();
        ASSERT_TRUE(jeton.has_value());
        ASSERT_TRUE(std::regex_match(*jeton, std::regex("[0-9a-f]{64}"))) << *jeton;
        std::lock_guard garde(verrou);
        jetons.insert(*jeton);
      }
    });
  for (auto& fil : fils) fil.join();
  EXPECT_EQ(jetons.size(), 2000u);
}

}  // namespace
}  // namespace korval::wifi
