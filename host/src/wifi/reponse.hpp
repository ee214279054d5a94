// One HTTP answer: status, content type and body, and the exact head written
// before it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace korval::wifi {

inline constexpr std::string_view kTypeJson = "application/json; charset=utf-8";
inline constexpr std::string_view kTypeTexte = "text/plain";
inline constexpr std::string_view kTypeHtml = "text/html; charset=utf-8";

struct Reponse {
  int code = 200;
  std::string type;
  std::string corps;
};

std::string_view phrase_raison(int code);

// Status line, Content-Type, Content-Length, the content-security policy for a
// page, Cache-Control: no-store and Connection: close, then the blank line.
std::string tete_reponse(const Reponse& reponse);

// Compact JSON, members in alphabetical order.
std::string texte_json(const nlohmann::json& valeur);

Reponse reponse_json(int code, const nlohmann::json& corps);
Reponse reponse_texte(int code, std::string corps);

// {"erreur": ..., "ok": false}
Reponse reponse_erreur(int code, std::string_view erreur);

}  // namespace korval::wifi
