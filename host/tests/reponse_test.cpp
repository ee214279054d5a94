#include "wifi/reponse.hpp"

#include <gtest/gtest.h>

namespace korval::wifi {
namespace {

TEST(Reponse, PhraseDeRaisonSelonLeCode) {
  const std::vector<std::pair<int, std::string>> cas = {
      {200, "OK"},
      {204, "No Content"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {409, "Conflict"},
      {503, "Service Unavailable"},
      {500, "Internal Server Error"},
      {302, "Internal Server Error"},
      {413, "Payload Too Large"},
      {429, "Too Many Requests"},
      {418, "Internal Server Error"},
  };
  for (const auto& [code, phrase] : cas) EXPECT_EQ(phrase_raison(code), phrase) << code;
}

TEST(Reponse, TeteExacte) {
  EXPECT_EQ(tete_reponse(reponse_texte(204, "")),
            "HTTP/1.1 204 No Content\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n"
            "Cache-Control: no-store\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(tete_reponse(reponse_erreur(401, "Jeton de session manquant.")),
            "HTTP/1.1 401 Unauthorized\r\nContent-Type: application/json; charset=utf-8\r\n"
            "Content-Length: 50\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n");
}

TEST(Reponse, JsonCompactMembresTries) {
  const auto reponse =
      reponse_json(200, {{"revision", 3}, {"ok", true}, {"a", {{"z", 1}, {"b", "é"}}}});
  EXPECT_EQ(reponse.type, "application/json; charset=utf-8");
  EXPECT_EQ(reponse.corps, R"({"a":{"b":"é","z":1},"ok":true,"revision":3})");
  EXPECT_EQ(reponse_erreur(403, "Refus").corps, R"({"erreur":"Refus","ok":false})");
}

}  // namespace
}  // namespace korval::wifi
