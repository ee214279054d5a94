#include "wifi/requete.hpp"

#include <gtest/gtest.h>

#include "flux_memoire.hpp"

namespace korval::wifi {
namespace {

using tests::FluxMemoire;

std::optional<Requete> lire(std::vector<std::string> morceaux, bool echec = false) {
  FluxMemoire flux(std::move(morceaux), echec);
  return lire_requete(flux);
}

struct CasRequete {
  std::string nom;
  std::vector<std::string> morceaux;
  std::string methode, chemin, requete = {}, jeton = {};
  std::size_t longueur = 0;
  std::string corps = {};
};

TEST(LireRequete, LitLaLigneLesEntetesEtLeCorps) {
  const std::vector<CasRequete> cas = {
      {"simple",
       {"GET /api/wifi/info HTTP/1.1\r\nHost: 192.168.1.20\r\n\r\n"},
       "GET",
       "/api/wifi/info"},
      {"requête",
       {"GET /rejoindre-equipe?invite=123456 HTTP/1.1\r\n\r\n"},
       "GET",
       "/rejoindre-equipe",
       "invite=123456"},
      {"premier ? seulement, requête non décodée",
       {"GET /a%20b?x=%20?y HTTP/1.1\r\n\r\n"},
       "GET",
       "/a b",
       "x=%20?y"},
      {"méthode telle quelle, blancs multiples",
       {"get \t /x  HTTP/1.1 en trop\r\n\r\n"},
       "get",
       "/x"},
      {"sans version", {"DELETE /x\r\n\r\n"}, "DELETE", "/x"},
      {"fins de ligne LF", {"GET /x HTTP/1.1\nHost: a\r\n\r\n"}, "GET", "/x"},
      {"jeton",
       {"GET / HTTP/1.1\r\nAuthorization: Bearer abc123\r\n\r\n"},
       "GET",
       "/",
       "",
       "abc123"},
      {"jeton minuscule et rogné",
       {"GET / HTTP/1.1\r\nauthorization:   bearer   abc  \r\n\r\n"},
       "GET",
       "/",
       "",
       "abc"},
      {"nom d'en-tête en capitales",
       {"GET / HTTP/1.1\r\nAUTHORIZATION: Bearer x\r\n\r\n"},
       "GET",
       "/",
       "",
       "x"},
      {"BEARER refusé", {"GET / HTTP/1.1\r\nAuthorization: BEARER x\r\n\r\n"}, "GET", "/"},
      {"autre schéma", {"GET / HTTP/1.1\r\nAuthorization: Basic eDp5\r\n\r\n"}, "GET", "/"},
      {"Bearer sans valeur", {"GET / HTTP/1.1\r\nAuthorization: Bearer\r\n\r\n"}, "GET", "/"},
      {"dernière ligne authorization",
       {"GET / HTTP/1.1\r\nAuthorization: Bearer a\r\nAuthorization: Bearer b\r\n\r\n"},
       "GET",
       "/",
       "",
       "b"},
      {"ligne sans deux-points ignorée",
       {"GET / HTTP/1.1\r\nn'importe quoi\r\nAuthorization: Bearer t\r\n\r\n"},
       "GET",
       "/",
       "",
       "t"},
      {"longueur plus courte que le corps",
       {"POST /api/wifi/login HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789abcdefghijklmno"},
       "POST",
       "/api/wifi/login",
       "",
       "",
       10,
       "0123456789"},
      {"longueur illisible",
       {"POST /x HTTP/1.1\r\nContent-Length: abc\r\n\r\n{\"a\":1}"},
       "POST",
       "/x"},
      {"sans longueur, corps ignoré", {"POST /x HTTP/1.1\r\n\r\n{\"a\":1}"}, "POST", "/x"},
      {"corps en plusieurs morceaux",
       {"POST /x HTTP/1.1\r\nContent-Length: 12\r\n\r\nabc", "defg", "hijkl"},
       "POST",
       "/x",
       "",
       "",
       12,
       "abcdefghijkl"},
      {"corps incomplet",
       {"POST /x HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc", "def"},
       "POST",
       "/x",
       "",
       "",
       100,
       "abcdef"},
      {"ligne vide coupée entre deux lectures",
       {"GET /x HTTP/1.1\r\nA: b\r\n\r", "\nreste"},
       "GET",
       "/x"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto requete = lire(c.morceaux);
    ASSERT_TRUE(requete.has_value());
    EXPECT_EQ(requete->methode, c.methode);
    EXPECT_EQ(requete->chemin, c.chemin);
    EXPECT_EQ(requete->requete, c.requete);
    EXPECT_EQ(requete->jeton, c.jeton);
    EXPECT_EQ(requete->longueur, c.longueur);
    EXPECT_EQ(requete->corps, c.corps);
  }
}

TEST(LireRequete, HoteRogneEtAbsentDistingues) {
  EXPECT_EQ(lire({"GET / HTTP/1.1\r\nhOsT:  poste:47820 \r\n\r\n"})->hote, "poste:47820");
  EXPECT_EQ(lire({"GET / HTTP/1.1\r\nHost:\r\n\r\n"})->hote, "");
  EXPECT_FALSE(lire({"GET / HTTP/1.1\r\nX-Host: a\r\n\r\n"})->hote.has_value());
}

// The head is read alone first: of the bytes that came with it, only the announced
// body is kept, and the rest of the body waits for lire_corps.
TEST(LireTete, GardeLeDebutDuCorpsSansLireLaSuite) {
  FluxMemoire flux({"POST /x HTTP/1.1\r\nContent-Length: 6\r\n\r\nabc", "def", "ghi"}, false);
  auto tete = lire_tete(flux);
  ASSERT_TRUE(tete.has_value());
  EXPECT_EQ(tete->corps, "abc");
  lire_corps(flux, *tete);
  EXPECT_EQ(tete->corps, "abcdef");
}

TEST(LireRequete, CorpsInterrompuParUnEchecGardeCeQuiEstArrive) {
  const auto requete = lire({"POST /x HTTP/1.1\r\nContent-Length: 8\r\n\r\nab", "cd"}, true);
  ASSERT_TRUE(requete.has_value());
  EXPECT_EQ(requete->corps, "abcd");
}

TEST(LireRequete, FermeSansReponse) {
  const std::string sans_fin(kTeteMax + 1, 'a');
  const std::vector<std::pair<std::string, std::vector<std::string>>> cas = {
      {"connexion finie avant la ligne vide", {"GET / HTTP/1.1\r\nHost: a\r\n"}},
      {"rien reçu", {}},
      {"ligne de requête vide", {"\r\n\r\n"}},
      {"un seul mot", {"GET\r\nHost: a\r\n\r\n"}},
      {"65 536 octets sans ligne vide", {sans_fin, "\r\n\r\n"}},
  };
  for (const auto& [nom, morceaux] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(lire(morceaux).has_value());
  }
  SCOPED_TRACE("échec de lecture");
  EXPECT_FALSE(lire({"GET / HTTP/1.1\r\n"}, true).has_value());
}

TEST(LireRequete, TeteDe65535OctetsPuisLigneVideAcceptee) {
  const std::string ligne = "GET /x HTTP/1.1\r\nX: ";
  const std::string tete = ligne + std::string(kTeteMax - ligne.size(), 'a');
  const auto requete = lire({tete, "\r\n\r\n"});
  ASSERT_TRUE(requete.has_value());
  EXPECT_EQ(requete->chemin, "/x");
}

TEST(LireRequete, LitParMorceauxDe4096OctetsAuPlus) {
  FluxMemoire flux({std::string("GET /x HTTP/1.1\r\nX: ") + std::string(10000, 'a') + "\r\n\r\n"});
  ASSERT_TRUE(lire_requete(flux).has_value());
  EXPECT_EQ(flux.lectures(), 3);
}

TEST(DecoderChemin, PlusPourcentEtUtf8) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"/equipe/membres", "/equipe/membres"},
      {"/a+b", "/a b"},
      {"/%2e%2E/secret.txt", "/../secret.txt"},
      {"/%C3%A9t%c3%a9", "/été"},
      {"/100%", "/100%"},
      {"/%zz%4", "/%zz%4"},
      {"/%2", "/%2"},
      {"/%25", "/%"},
      {"/%C3", "/\xEF\xBF\xBD"},
      {"/%C0%AE%C0%AE/x",
       "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD/x"},  // overlong dots stay unusable
      {"/%00", std::string("/\0", 2)},
  };
  for (const auto& [brut, attendu] : cas) EXPECT_EQ(decoder_chemin(brut), attendu) << brut;
}

TEST(LireLongueur, SigneChiffresPlafondEtDebordement) {
  const std::vector<std::pair<std::string, std::size_t>> cas = {
      {"10", 10},
      {"+10", 10},
      {"0", 0},
      {"+", 0},
      {"", 0},
      {"-5", 0},
      {"abc", 0},
      {"1 0", 0},
      {"12a", 0},
      {"++1", 0},
      {"4194304", 4194304},
      {"4194305", 4194304},
      {"18446744073709551615", 4194304},
      {"18446744073709551616", 0},
      {"99999999999999999999999", 0},
  };
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(lire_longueur(valeur), attendu) << valeur;
}

}  // namespace
}  // namespace korval::wifi
