#include "wifi/ecoute.hpp"

#include <gtest/gtest.h>

namespace korval::wifi {
namespace {

std::vector<std::uint16_t> plage(std::uint16_t premier, std::uint16_t apres_dernier) {
  std::vector<std::uint16_t> ports;
  for (std::uint32_t p = premier; p < apres_dernier; ++p)
    ports.push_back(static_cast<std::uint16_t>(p));
  return ports;
}

TEST(PortsCandidats, DixAuPlusSousLaLimite) {
  EXPECT_EQ(ports_candidats(0), plage(47820, 47830));
  EXPECT_EQ(ports_candidats(47820), plage(47820, 47830));
  EXPECT_EQ(ports_candidats(8080), plage(8080, 8090));
  EXPECT_EQ(ports_candidats(65530), plage(65530, 65535));
  EXPECT_EQ(ports_candidats(65534), plage(65534, 65535));
  EXPECT_TRUE(ports_candidats(65535).empty());
}

TEST(AdresseLan, SeulesLesAdressesJoignablesParLeReseau) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"192.168.1.20", true}, {"10.0.0.7", true},   {"172.16.4.2", true},   {"0.0.0.0", false},
      {"127.0.0.1", false},   {"127.1.2.3", false}, {"169.254.3.4", false}, {"169.25.3.4", true},
      {"::1", false},         {"fe80::1", false},   {"1.2.3", false},       {"1.2.3.4.5", false},
      {"256.1.1.1", false},   {"", false},          {"1..2.3", false},
  };
  for (const auto& [adresse, admise] : cas)
    EXPECT_EQ(adresse_lan_admise(adresse), admise) << adresse;
}

TEST(AdresseLan, BoucleLocaleSeuleDonne127001) {
  EXPECT_EQ(adresse_lan({{"127.0.0.1", 80}, {"127.0.0.2", 9}}), "127.0.0.1");
  EXPECT_EQ(adresse_lan({{"pas une adresse", 80}}), "127.0.0.1");
  EXPECT_EQ(adresse_lan({}), "127.0.0.1");
}

}  // namespace
}  // namespace korval::wifi
