// POSIX implementation of the IPv4 sockets.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "plateforme/plateforme.hpp"
#include "plateforme/reseau.hpp"

namespace korval::plateforme {
namespace {

int fd(const Socket& socket) { return static_cast<int>(socket.poignee()); }

std::unexpected<std::string> erreur_systeme() { return std::unexpected(message_systeme(errno)); }

std::optional<sockaddr_in> adresse_ipv4(const std::string& adresse, std::uint16_t port) {
  sockaddr_in resultat{};
  resultat.sin_family = AF_INET;
  resultat.sin_port = htons(port);
  if (::inet_pton(AF_INET, adresse.c_str(), &resultat.sin_addr) != 1) return std::nullopt;
  return resultat;
}

}  // namespace

Socket::Socket(Socket&& autre) noexcept : poignee_(autre.poignee_) { autre.poignee_ = -1; }

Socket& Socket::operator=(Socket&& autre) noexcept {
  if (this != &autre) {
    if (poignee_ >= 0) ::close(static_cast<int>(poignee_));
    poignee_ = autre.poignee_;
    autre.poignee_ = -1;
  }
  return *this;
}

Socket::~Socket() {
  if (poignee_ >= 0) ::close(static_cast<int>(poignee_));
}

std::expected<Socket, std::string> ouvrir_ecoute(const std::string& adresse, std::uint16_t port) {
  const auto local = adresse_ipv4(adresse, port);
  if (!local) return std::unexpected(message_systeme(EINVAL));
  Socket ecoute(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (ecoute.poignee() < 0) return erreur_systeme();
  // Lets a restarted server take its port back while the connections it closed
  // are still in TIME_WAIT; a port held by another listening socket stays refused.
  const int oui = 1;
  ::setsockopt(fd(ecoute), SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
  if (::bind(fd(ecoute), reinterpret_cast<const sockaddr*>(&*local), sizeof *local) != 0 ||
      ::listen(fd(ecoute), SOMAXCONN) != 0)
    return erreur_systeme();
  return ecoute;
}

std::expected<std::uint16_t, std::string> port_local(const Socket& socket) {
  sockaddr_in adresse{};
  socklen_t taille = sizeof adresse;
  if (::getsockname(fd(socket), reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
    return erreur_systeme();
  return ntohs(adresse.sin_port);
}

std::expected<void, std::string> rendre_non_bloquant(const Socket& socket) {
  const int drapeaux = ::fcntl(fd(socket), F_GETFL);
  if (drapeaux < 0 || ::fcntl(fd(socket), F_SETFL, drapeaux | O_NONBLOCK) != 0)
    return erreur_systeme();
  return {};
}

std::expected<Socket, EchecAcceptation> accepter(const Socket& ecoute) {
  const int connexion = ::accept4(fd(ecoute), nullptr, nullptr, SOCK_CLOEXEC);
  if (connexion >= 0) return Socket(connexion);
  if (errno == EAGAIN || errno == EWOULDBLOCK)
    return std::unexpected(EchecAcceptation::rien_en_attente);
  return std::unexpected(EchecAcceptation::erreur);
}

std::expected<void, std::string> preparer_connexion(const Socket& connexion,
                                                    std::chrono::milliseconds delai) {
  const int drapeaux = ::fcntl(fd(connexion), F_GETFL);
  if (drapeaux < 0 || ::fcntl(fd(connexion), F_SETFL, drapeaux & ~O_NONBLOCK) != 0)
    return erreur_systeme();
  const timeval attente{.tv_sec = static_cast<time_t>(delai.count() / 1000),
                        .tv_usec = static_cast<suseconds_t>(delai.count() % 1000 * 1000)};
  if (::setsockopt(fd(connexion), SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente) != 0 ||
      ::setsockopt(fd(connexion), SOL_SOCKET, SO_SNDTIMEO, &attente, sizeof attente) != 0)
    return erreur_systeme();
  return {};
}

std::ptrdiff_t recevoir(const Socket& connexion, char* tampon, std::size_t taille) {
  ssize_t recus;
  do recus = ::recv(fd(connexion), tampon, taille, 0);
  while (recus < 0 && errno == EINTR);
  return recus;
}

bool envoyer(const Socket& connexion, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t envoyes = ::send(fd(connexion), octets.data(), octets.size(), MSG_NOSIGNAL);
    if (envoyes < 0 && errno == EINTR) continue;
    if (envoyes <= 0) return false;
    octets.remove_prefix(static_cast<std::size_t>(envoyes));
  }
  return true;
}

std::optional<std::string> adresse_locale_vers(const std::string& hote, std::uint16_t port) {
  const auto cible = adresse_ipv4(hote, port);
  const auto tout = adresse_ipv4("0.0.0.0", 0);
  if (!cible) return std::nullopt;
  Socket udp(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (udp.poignee() < 0 ||
      ::bind(fd(udp), reinterpret_cast<const sockaddr*>(&*tout), sizeof *tout) != 0 ||
      ::connect(fd(udp), reinterpret_cast<const sockaddr*>(&*cible), sizeof *cible) != 0)
    return std::nullopt;
  sockaddr_in locale{};
  socklen_t taille = sizeof locale;
  if (::getsockname(fd(udp), reinterpret_cast<sockaddr*>(&locale), &taille) != 0 ||
      locale.sin_family != AF_INET)
    return std::nullopt;
  char texte[INET_ADDRSTRLEN] = {};
  if (::inet_ntop(AF_INET, &locale.sin_addr, texte, sizeof texte) == nullptr) return std::nullopt;
  return std::string(texte);
}

}  // namespace korval::plateforme
