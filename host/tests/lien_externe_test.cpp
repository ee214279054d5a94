#include "commandes/lien_externe.hpp"

#include <gtest/gtest.h>

namespace korval::commandes {
namespace {

TEST(LienAutorise, CompareLePrefixeOctetParOctet) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"https://wa.me/242061234567?text=Loyer%20de%20mars", true},
      {"https://wa.me/?text=Bonjour", true},
      {"https://wa.me/", true},
      {"http://wa.me/242061234567", false},
      {"HTTPS://wa.me/242061234567", false},
      {"https://WA.ME/242061234567", false},
      {"https://wa.me", false},
      {"https://wa.me.example.com/", false},
      {"https://wa.me@example.com/", false},
      {" https://wa.me/", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& [url, autorise] : cas) EXPECT_EQ(lien_autorise(url), autorise) << url;
}

}  // namespace
}  // namespace korval::commandes
