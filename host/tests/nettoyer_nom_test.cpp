#include "commandes/nettoyer_nom.hpp"

#include <gtest/gtest.h>

namespace korval::commandes {
namespace {

TEST(NettoyerNom, DonneUnNomSurOuLeRepli) {
  const std::string repli = "document-korval.pdf";
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Quittance mars 2026.pdf", "Quittance mars 2026.pdf"},
      {"../secret.txt", "_secret.txt"},
      {"a..b.pdf", repli},
      {"Quittance février.pdf", "Quittance f_vrier.pdf"},  // one "_" per accented letter
      {"C:\\Users\\bail", "C__Users_bail"},
      {"..\\..\\boot.ini", repli},                          // ".._.._boot.ini" keeps ".."
      {"/etc/passwd", "_etc_passwd"},
      {"  .rapport.  ", "rapport"},
      {"...", repli},
      {"   ", repli},
      {". . .", repli},
      {"", repli},
      {"bail\t2026.pdf", "bail_2026.pdf"},
      {"\xf0\x9f\x8f\xa0 maison.pdf", "_ maison.pdf"},      // a 4-byte character
      {"caf\xe9.pdf", "caf_.pdf"},                           // a stray Latin-1 byte
      {"fa\xe2\x82.pdf", "fa__.pdf"},                        // a cut sequence: each byte
      {"rapport:mai?*.pdf", "rapport_mai__.pdf"},
  };
  for (const auto& [entree, attendu] : cas) {
    SCOPED_TRACE(entree);
    EXPECT_EQ(nettoyer_nom(entree, repli), attendu);
  }
}

// Names that only Windows treats specially: the characters it forbids are replaced,
// its trailing dots and spaces go; device names stay as they are (the Windows
// platform layer refuses to write them).
TEST(NettoyerNom, NomsPropresAWindows) {
  const std::string repli = "document-korval.pdf";
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"bail<2026>.pdf", "bail_2026_.pdf"},
      {"loyer|mars\"final\".pdf", "loyer_mars_final_.pdf"},
      {"bail.pdf. . ", "bail.pdf"},
      {"D:bail.pdf", "D_bail.pdf"},
      {"\\\\serveur\\partage\\bail.pdf", "__serveur_partage_bail.pdf"},
      {"bail.pdf::$DATA", "bail.pdf___DATA"},
      {"CON", "CON"},
      {"nul.pdf", "nul.pdf"},
      {"COM1.txt", "COM1.txt"},
      {"bail\x01\x1f.pdf", "bail__.pdf"},
  };
  for (const auto& [entree, attendu] : cas) {
    SCOPED_TRACE(entree);
    EXPECT_EQ(nettoyer_nom(entree, repli), attendu);
  }
}

TEST(NettoyerNom, DossierFaitDePointsOuDEspacesDonneLeRepli) {
  for (const std::string dossier : {".", "..", " ", " . ", ". .", "....  "})
    EXPECT_EQ(nettoyer_nom(dossier, "KORVAL"), "KORVAL") << '"' << dossier << '"';
}

}  // namespace
}  // namespace korval::commandes
