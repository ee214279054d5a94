// Opening a saved file or a link through xdg-open, replaced here by a stand-in
// first on PATH.
#include <gtest/gtest.h>

#include "commandes/fichier_local.hpp"
#include "commandes/lien_externe.hpp"
#include "fichier_local_test.hpp"

namespace korval::commandes {
namespace {

using tests::FichierLocalTest;
using tests::lire_fichier;

TEST_F(FichierLocalTest, OuvreLeFichierApresLAvoirEcritSaufUneSauvegarde) {
  // A save file is written without being opened, so the first path opened is the PDF's.
  const auto sauvegarde = enregistrer_fichier_local({"sauvegarde.json", "QUJD", true});
  ASSERT_TRUE(sauvegarde.has_value()) << sauvegarde.error();
  const auto chemin = enregistrer_fichier_local({"bail.pdf", "QUJD", true});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  EXPECT_EQ(attendre_ouverture(), *chemin);
}

TEST_F(FichierLocalTest, EchecDOuvertureNAnnulePasLEnregistrement) {
  // A PATH pointing at an empty folder leaves no program to open the file with, yet the file is
  // still written with its decoded content.
  env_.definir("PATH", (racine_.chemin() / "vide").string());
  const auto chemin = enregistrer_fichier_local({"bail.pdf", "QUJD", true});
  ASSERT_TRUE(chemin.has_value()) << chemin.error();
  EXPECT_EQ(lire_fichier(*chemin), "ABC");
}

TEST_F(FichierLocalTest, OuvreUnLienAutoriseEtRefuseLesAutres) {
  // Only https links on the allowed host are opened; plain http is refused with kRefusLien.
  const auto refus = ouvrir_url_externe("http://wa.me/242061234567");
  ASSERT_FALSE(refus.has_value());
  EXPECT_EQ(refus.error(), kRefusLien);

  const std::string lien = "https://wa.me/?text=Bonjour";
  ASSERT_TRUE(ouvrir_url_externe(lien).has_value());
  EXPECT_EQ(attendre_ouverture(), lien);
}

TEST_F(FichierLocalTest, LienSansProgrammeDOuverture) {
  // With nothing on PATH, opening a link fails with an error starting with the fixed prefix,
  // followed by the cause.
  env_.definir("PATH", (racine_.chemin() / "vide").string());
  const auto resultat = ouvrir_url_externe("https://wa.me/?text=Bonjour");
  ASSERT_FALSE(resultat.has_value());
  EXPECT_TRUE(resultat.error().starts_with("Ouverture externe impossible : ")) << resultat.error();
}

}  // namespace
}  // namespace korval::commandes
