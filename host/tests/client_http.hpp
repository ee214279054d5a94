// A bare HTTP client over 127.0.0.1 for the server's end-to-end tests: it sends
// exactly the bytes given and reads until the server closes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace korval::wifi::tests {

struct ReponseHttp {
  bool recue = false;  // false when the server closed without answering
  int code = 0;
  std::string tete;
  std::string corps;
};

// A connected socket to 127.0.0.1:port, or -1.
inline int connecter_boucle(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(port);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    ::close(fd);
    return -1;
  }
  const timeval attente{.tv_sec = 20, .tv_usec = 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
  return fd;
}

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

inline ReponseHttp echanger(std::uint16_t port, std::string_view octets) {
  const int fd = connecter_boucle(port);
  if (fd < 0) return {};
  for (std::size_t envoye = 0; envoye < octets.size();) {
    const ssize_t n = ::send(fd, octets.data() + envoye, octets.size() - envoye, MSG_NOSIGNAL);
    if (n <= 0) break;
    envoye += static_cast<std::size_t>(n);
  }
  std::string brut;
  char morceau[65536];
  ssize_t n;
  while ((n = ::recv(fd, morceau, sizeof morceau, 0)) > 0)
    brut.append(morceau, static_cast<std::size_t>(n));
  ::close(fd);
  return analyser_reponse(brut);
}

inline ReponseHttp requete_http(std::uint16_t port, std::string_view methode,
                                std::string_view chemin, const std::string& corps = "",
                                const std::string& jeton = "") {
  std::string octets =
      std::string(methode) + " " + std::string(chemin) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (!jeton.empty()) octets += "Authorization: Bearer " + jeton + "\r\n";
  if (!corps.empty())
    octets += "Content-Type: application/json\r\nContent-Length: " + std::to_string(corps.size()) +
              "\r\n";
  octets += "\r\n" + corps;
  return echanger(port, octets);
}

// Waits (at most two seconds) until nothing listens on the port any more.
inline bool attendre_fermeture(std::uint16_t port) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < limite) {
    const int fd = connecter_boucle(port);
    if (fd < 0) return true;
    ::close(fd);
    ::usleep(10'000);
  }
  return false;
}

}  // namespace korval::wifi::tests
