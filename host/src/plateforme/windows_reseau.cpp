// Windows Sockets implementation of the IPv4 sockets.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cstdint>

#include "plateforme/plateforme.hpp"
#include "plateforme/reseau.hpp"

namespace korval::plateforme {
namespace {

// Windows Sockets start once per process, before the first socket.
bool winsock_demarre() {
  static const bool demarre = [] {
    WSADATA donnees{};
    return ::WSAStartup(MAKEWORD(2, 2), &donnees) == 0;
  }();
  return demarre;
}

SOCKET s(const Socket& socket) { return static_cast<SOCKET>(socket.poignee()); }

std::unexpected<std::string> erreur_systeme() {
  return std::unexpected(message_systeme(::WSAGetLastError()));
}

// A socket that child processes do not inherit.
Socket nouveau_socket(int type, int protocole) {
  if (!winsock_demarre()) return Socket();
  const SOCKET cree =
      ::WSASocketW(AF_INET, type, protocole, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  return cree == INVALID_SOCKET ? Socket() : Socket(static_cast<std::intptr_t>(cree));
}

std::optional<sockaddr_in> adresse_ipv4(const std::string& adresse, std::uint16_t port) {
  sockaddr_in resultat{};
  resultat.sin_family = AF_INET;
  resultat.sin_port = htons(port);
  if (::inet_pton(AF_INET, adresse.c_str(), &resultat.sin_addr) != 1) return std::nullopt;
  return resultat;
}

// Waits until the socket is ready for the events, at most until the deadline;
// false when the deadline passed first or the wait failed.
bool attendre(SOCKET socket, short evenements, Echeance echeance) {
  const auto reste =
      std::chrono::ceil<std::chrono::milliseconds>(echeance - std::chrono::steady_clock::now());
  WSAPOLLFD attente{.fd = socket, .events = evenements, .revents = 0};
  return ::WSAPoll(&attente, 1, static_cast<INT>(std::max<std::int64_t>(0, reste.count()))) > 0;
}

}  // namespace

Socket::Socket(Socket&& autre) noexcept : poignee_(autre.poignee_) { autre.poignee_ = -1; }

Socket& Socket::operator=(Socket&& autre) noexcept {
  if (this != &autre) {
    if (poignee_ != -1) ::closesocket(static_cast<SOCKET>(poignee_));
    poignee_ = autre.poignee_;
    autre.poignee_ = -1;
  }
  return *this;
}

Socket::~Socket() {
  if (poignee_ != -1) ::closesocket(static_cast<SOCKET>(poignee_));
}

std::expected<Socket, std::string> ouvrir_ecoute(const std::string& adresse, std::uint16_t port) {
  const auto local = adresse_ipv4(adresse, port);
  if (!local) return std::unexpected(message_systeme(WSAEINVAL));
  Socket ecoute = nouveau_socket(SOCK_STREAM, IPPROTO_TCP);
  if (ecoute.poignee() == -1) return erreur_systeme();
  // No other socket may take this port while the server holds it (Windows would
  // otherwise let a second one bind it with SO_REUSEADDR).
  const BOOL oui = TRUE;
  ::setsockopt(s(ecoute), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&oui),
               sizeof oui);
  if (::bind(s(ecoute), reinterpret_cast<const sockaddr*>(&*local), sizeof *local) != 0 ||
      ::listen(s(ecoute), SOMAXCONN) != 0)
    return erreur_systeme();
  return ecoute;
}

std::expected<std::uint16_t, std::string> port_local(const Socket& socket) {
  sockaddr_in adresse{};
  int taille = sizeof adresse;
  if (::getsockname(s(socket), reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
    return erreur_systeme();
  return ntohs(adresse.sin_port);
}

std::expected<void, std::string> rendre_non_bloquant(const Socket& socket) {
  u_long oui = 1;
  if (::ioctlsocket(s(socket), FIONBIO, &oui) != 0) return erreur_systeme();
  return {};
}

std::expected<Socket, EchecAcceptation> accepter(const Socket& ecoute) {
  const SOCKET connexion = ::accept(s(ecoute), nullptr, nullptr);
  if (connexion == INVALID_SOCKET)
    return std::unexpected(::WSAGetLastError() == WSAEWOULDBLOCK ? EchecAcceptation::rien_en_attente
                                                                 : EchecAcceptation::erreur);
  Socket acceptee(static_cast<std::intptr_t>(connexion));
  if (!rendre_non_bloquant(acceptee)) return std::unexpected(EchecAcceptation::erreur);
  return acceptee;
}

std::string adresse_distante(const Socket& connexion) {
  sockaddr_in pair{};
  socklen_t taille = sizeof pair;
  char texte[INET_ADDRSTRLEN] = {};
  if (::getpeername(s(connexion), reinterpret_cast<sockaddr*>(&pair), &taille) != 0 ||
      pair.sin_family != AF_INET ||
      ::inet_ntop(AF_INET, &pair.sin_addr, texte, sizeof texte) == nullptr)
    return "";
  return texte;
}

bool attendre_connexion(const Socket& ecoute, std::chrono::milliseconds delai) {
  WSAPOLLFD attente{.fd = s(ecoute), .events = POLLRDNORM, .revents = 0};
  // A failed wait counts as ready: the caller's next accept tells what there is.
  return ::WSAPoll(&attente, 1, static_cast<INT>(delai.count())) != 0;
}

std::ptrdiff_t recevoir(const Socket& connexion, char* tampon, std::size_t taille,
                        Echeance echeance) {
  const int morceau = static_cast<int>(std::min<std::size_t>(taille, 1 << 30));
  while (true) {
    const int recus = ::recv(s(connexion), tampon, morceau, 0);
    if (recus >= 0) return recus;
    if (::WSAGetLastError() != WSAEWOULDBLOCK || !attendre(s(connexion), POLLRDNORM, echeance))
      return -1;
  }
}

bool envoyer(const Socket& connexion, std::string_view octets, Echeance echeance) {
  while (!octets.empty()) {
    const int morceau = static_cast<int>(std::min<std::size_t>(octets.size(), 1 << 30));
    const int envoyes = ::send(s(connexion), octets.data(), morceau, 0);
    if (envoyes > 0) {
      octets.remove_prefix(static_cast<std::size_t>(envoyes));
    } else if (envoyes == 0 || ::WSAGetLastError() != WSAEWOULDBLOCK ||
               !attendre(s(connexion), POLLWRNORM, echeance)) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> adresse_locale_vers(const std::string& hote, std::uint16_t port) {
  const auto cible = adresse_ipv4(hote, port);
  const auto tout = adresse_ipv4("0.0.0.0", 0);
  if (!cible) return std::nullopt;
  Socket udp = nouveau_socket(SOCK_DGRAM, IPPROTO_UDP);
  if (udp.poignee() == -1 ||
      ::bind(s(udp), reinterpret_cast<const sockaddr*>(&*tout), sizeof *tout) != 0 ||
      ::connect(s(udp), reinterpret_cast<const sockaddr*>(&*cible), sizeof *cible) != 0)
    return std::nullopt;
  sockaddr_in locale{};
  int taille = sizeof locale;
  if (::getsockname(s(udp), reinterpret_cast<sockaddr*>(&locale), &taille) != 0 ||
      locale.sin_family != AF_INET)
    return std::nullopt;
  char texte[INET_ADDRSTRLEN] = {};
  if (::inet_ntop(AF_INET, &locale.sin_addr, texte, sizeof texte) == nullptr) return std::nullopt;
  return std::string(texte);
}

}  // namespace korval::plateforme
