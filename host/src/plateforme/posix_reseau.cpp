// POSIX implementation of the IPv4 sockets.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "plateforme/plateforme.hpp"
#include "plateforme/reseau.hpp"

namespace korval::plateforme {
namespace {

// The handle is kept as an intptr_t in Socket and narrowed back here to the int descriptor the
// POSIX calls take; a Socket that owns nothing gives -1.
int fd(const Socket& socket) { return static_cast<int>(socket.poignee()); }

// Reads errno when called, so it must come right after the failing call, before any other call can
// change errno.
std::unexpected<std::string> erreur_systeme() { return std::unexpected(message_systeme(errno)); }

// Accepts dotted-decimal text only: inet_pton returns 1 just for a well-formed IPv4 address, so a
// host name gives nothing instead of a zeroed address. The port goes to network byte order, e.g.
// 8080 is stored as the bytes 0x1F 0x90.
std::optional<sockaddr_in> adresse_ipv4(const std::string& adresse, std::uint16_t port) {
  sockaddr_in resultat{};
  resultat.sin_family = AF_INET;
  resultat.sin_port = htons(port);
  if (::inet_pton(AF_INET, adresse.c_str(), &resultat.sin_addr) != 1) return std::nullopt;
  return resultat;
}

// Waits until the socket is ready for the events, at most until the deadline;
// false when the deadline passed first or the wait failed.
bool attendre(int descripteur, short evenements, Echeance echeance) {
  // The remaining time is recomputed on each pass, so a poll cut short by a signal resumes with
  // what is left, not the whole delay. Rounding up turns 0.4 ms left into 1 ms rather than a 0 ms
  // poll; a deadline already past gives 0, which checks readiness once.
  while (true) {
    const auto reste = std::chrono::ceil<std::chrono::milliseconds>(
        echeance - std::chrono::steady_clock::now());
    pollfd attente{.fd = descripteur, .events = evenements, .revents = 0};
    const int prets = ::poll(&attente, 1, static_cast<int>(std::max<std::int64_t>(0, reste.count())));
    if (prets > 0) return true;
    // Only EINTR loops; a timeout (0) or any other error ends the wait with false.
    if (prets == 0 || errno != EINTR) return false;
  }
}

}  // namespace

// The moved-from Socket gets -1, so its destructor closes nothing and the descriptor keeps a
// single owner.
Socket::Socket(Socket&& autre) noexcept : poignee_(autre.poignee_) { autre.poignee_ = -1; }

Socket& Socket::operator=(Socket&& autre) noexcept {
  // Without this check, a self-move would close the descriptor and then keep it.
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
  // SOCK_CLOEXEC keeps the listening descriptor out of any program this process later executes.
  Socket ecoute(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (ecoute.poignee() < 0) return erreur_systeme();
  // Lets a restarted server take its port back while the connections it closed
  // are still in TIME_WAIT; a port held by another listening socket stays refused.
  const int oui = 1;
  ::setsockopt(fd(ecoute), SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
  // If bind or listen fails, returning drops the Socket, which closes the descriptor; errno still
  // holds the failing call's code when erreur_systeme reads it.
  if (::bind(fd(ecoute), reinterpret_cast<const sockaddr*>(&*local), sizeof *local) != 0 ||
      ::listen(fd(ecoute), SOMAXCONN) != 0)
    return erreur_systeme();
  return ecoute;
}

// Gives the real port after ouvrir_ecoute was asked for port 0 and the system picked one; ntohs
// turns it back to host order.
std::expected<std::uint16_t, std::string> port_local(const Socket& socket) {
  sockaddr_in adresse{};
  socklen_t taille = sizeof adresse;
  if (::getsockname(fd(socket), reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
    return erreur_systeme();
  return ntohs(adresse.sin_port);
}

std::expected<void, std::string> rendre_non_bloquant(const Socket& socket) {
  // The current flags are read first and O_NONBLOCK is added to them, so the other flags are kept.
  // accepter relies on this to report rien_en_attente instead of blocking.
  const int drapeaux = ::fcntl(fd(socket), F_GETFL);
  if (drapeaux < 0 || ::fcntl(fd(socket), F_SETFL, drapeaux | O_NONBLOCK) != 0)
    return erreur_systeme();
  return {};
}

std::expected<Socket, EchecAcceptation> accepter(const Socket& ecoute) {
  // accept4 sets close-on-exec and non-blocking on the new descriptor in the same call, so
  // recevoir and envoyer see EAGAIN instead of blocking. The peer's address is not asked for here;
  // adresse_distante fetches it.
  const int connexion = ::accept4(fd(ecoute), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (connexion >= 0) return Socket(connexion);
  // An empty queue is told apart from a real failure, so the caller can wait with
  // attendre_connexion and try again.
  if (errno == EAGAIN || errno == EWOULDBLOCK)
    return std::unexpected(EchecAcceptation::rien_en_attente);
  return std::unexpected(EchecAcceptation::erreur);
}

std::string adresse_distante(const Socket& connexion) {
  sockaddr_in pair{};
  socklen_t taille = sizeof pair;
  char texte[INET_ADDRSTRLEN] = {};
  if (::getpeername(fd(connexion), reinterpret_cast<sockaddr*>(&pair), &taille) != 0 ||
      pair.sin_family != AF_INET ||
      ::inet_ntop(AF_INET, &pair.sin_addr, texte, sizeof texte) == nullptr)
    return "";
  return texte;
}

bool attendre_connexion(const Socket& ecoute, std::chrono::milliseconds delai) {
  pollfd attente{.fd = fd(ecoute), .events = POLLIN, .revents = 0};
  // An interrupted wait counts as ready: the caller's next accept tells what there is.
  return ::poll(&attente, 1, static_cast<int>(delai.count())) != 0;
}

std::ptrdiff_t recevoir(const Socket& connexion, char* tampon, std::size_t taille,
                        Echeance echeance) {
  while (true) {
    // recv is tried before any wait, so bytes already buffered come back without a poll; after a
    // successful wait the loop tries again. A 0 is the peer's end of stream and is returned as is.
    const ssize_t recus = ::recv(fd(connexion), tampon, taille, 0);
    if (recus >= 0) return recus;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !attendre(fd(connexion), POLLIN, echeance))
      return -1;
  }
}

bool envoyer(const Socket& connexion, std::string_view octets, Echeance echeance) {
  while (!octets.empty()) {
    // send may take only part of the bytes; the rest is retried, e.g. 10000 bytes of which 6000
    // are taken leaves 4000 for the next pass. MSG_NOSIGNAL turns a closed peer into an EPIPE
    // error instead of SIGPIPE.
    const ssize_t envoyes = ::send(fd(connexion), octets.data(), octets.size(), MSG_NOSIGNAL);
    if (envoyes > 0) {
      octets.remove_prefix(static_cast<std::size_t>(envoyes));
    } else if (envoyes < 0 && errno != EINTR &&
               ((errno != EAGAIN && errno != EWOULDBLOCK) ||
                !attendre(fd(connexion), POLLOUT, echeance))) {
      return false;
    }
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
