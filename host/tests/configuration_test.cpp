#include "coquille/configuration.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace korval::coquille {
namespace {

TEST(OuvrirAgrandie, QuandLaZoneDeTravailNeTientPasLaFenetre) {
  const auto fenetre = construire_configuration().fenetre;
  // Work area width, height, maximised.
  const std::vector<std::tuple<int, int, bool>> cas = {
      {1366, 738, true},   // a 1366 x 768 laptop less its panel
      {1280, 770, true},   // enough width, too little height
      {1100, 1000, true},  // enough height, too little width
      {1200, 800, false},  // exactly the window
      {1920, 1040, false},
  };
  for (const auto& [largeur, hauteur, agrandie] : cas) {
    SCOPED_TRACE(std::to_string(largeur) + "x" + std::to_string(hauteur));
    EXPECT_EQ(ouvrir_agrandie(fenetre, largeur, hauteur), agrandie);
  }
}

}  // namespace
}  // namespace korval::coquille
