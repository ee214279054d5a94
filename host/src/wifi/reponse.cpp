#include "wifi/reponse.hpp"

#include "assets/politique_securite.hpp"

namespace korval::wifi {

std::string_view phrase_raison(int code) {
  switch (code) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 409:
      return "Conflict";
    case 413:
      return "Payload Too Large";
    case 429:
      return "Too Many Requests";
    case 503:
      return "Service Unavailable";
    default:
      return "Internal Server Error";
  }
}

std::string tete_reponse(const Reponse& reponse) {
  std::string tete = "HTTP/1.1 " + std::to_string(reponse.code) + " ";
  tete.append(phrase_raison(reponse.code));
  tete += "\r\nContent-Type: " + reponse.type;
  tete += "\r\nContent-Length: " + std::to_string(reponse.corps.size());
  // A page is only ever the interface, under the same policy as in the window.
  if (reponse.type == kTypeHtml)
    tete += "\r\nContent-Security-Policy: " + std::string(assets::kPolitiqueSecurite);
  tete += "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
  return tete;
}

std::string texte_json(const nlohmann::json& valeur) {
  // Texts reaching here come from parsed JSON or repaired paths; replacing rather
  // than throwing keeps one odd byte from costing the whole answer.
  return valeur.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Reponse reponse_json(int code, const nlohmann::json& corps) {
  return {code, std::string(kTypeJson), texte_json(corps)};
}

Reponse reponse_texte(int code, std::string corps) {
  return {code, std::string(kTypeTexte), std::move(corps)};
}

Reponse reponse_erreur(int code, std::string_view erreur) {
  return reponse_json(code, {{"ok", false}, {"erreur", erreur}});
}

}  // namespace korval::wifi
