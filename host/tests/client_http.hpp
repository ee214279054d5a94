// A bare HTTP client over 127.0.0.1 for the server's end-to-end tests: it sends
// exactly the bytes given and reads until the server closes.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "systeme_test.hpp"

namespace korval::wifi::tests {

struct ReponseHttp {
  bool recue = false;  // false when the server closed without answering
  int code = 0;
  std::string tete;
  std::string corps;
};

using korval::tests::connecter_boucle;
using korval::tests::fermer_client;

inline ReponseHttp analyser_reponse(const std::string& brut) {
  ReponseHttp reponse;
  const std::size_t fin = brut.find("\r\n\r\n");
  if (fin == std::string::npos) return reponse;
  reponse.recue = true;
  reponse.tete = brut.substr(0, fin + 4);
  reponse.corps = brut.substr(fin + 4);
  reponse.code = std::stoi(brut.substr(9, 3));
  return reponse;
}

inline ReponseHttp echanger(std::uint16_t port, std::string_view octets,
                           const char* depuis = "127.0.0.1") {
  const auto fd = connecter_boucle(port, 0, depuis);
  if (fd < 0) return {};
  for (std::size_t envoye = 0; envoye < octets.size();) {
    const auto n = korval::tests::envoyer_brut(fd, octets.data() + envoye, octets.size() - envoye);
    if (n <= 0) break;
    envoye += static_cast<std::size_t>(n);
  }
  std::string brut;
  char morceau[65536];
  std::ptrdiff_t n;
  while ((n = korval::tests::recevoir_brut(fd, morceau, sizeof morceau)) > 0)
    brut.append(morceau, static_cast<std::size_t>(n));
  fermer_client(fd);
  return analyser_reponse(brut);
}

inline ReponseHttp requete_http(std::uint16_t port, std::string_view methode,
                                std::string_view chemin, const std::string& corps = "",
                                const std::string& jeton = "", const char* depuis = "127.0.0.1") {
  std::string octets =
      std::string(methode) + " " + std::string(chemin) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (!jeton.empty()) octets += "Authorization: Bearer " + jeton + "\r\n";
  if (!corps.empty())
    octets += "Content-Type: application/json\r\nContent-Length: " + std::to_string(corps.size()) +
              "\r\n";
  octets += "\r\n" + corps;
  return echanger(port, octets, depuis);
}

// Waits (at most two seconds) until nothing listens on the port any more.
inline bool attendre_fermeture(std::uint16_t port) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < limite) {
    const auto fd = connecter_boucle(port);
    if (fd < 0) return true;
    fermer_client(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace korval::wifi::tests
