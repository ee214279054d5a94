// IPv4 sockets for the Wi-Fi server, behind the same platform seam as the rest of
// the operating-system services.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace korval::plateforme {

// One open socket, closed when the object goes.
class Socket {
public:
  Socket() = default;
  explicit Socket(std::intptr_t poignee) : poignee_(poignee) {}
  Socket(Socket&& autre) noexcept;
  Socket& operator=(Socket&& autre) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket();

  std::intptr_t poignee() const { return poignee_; }

private:
  std::intptr_t poignee_ = -1;
};

// A TCP socket listening on an IPv4 address ("0.0.0.0": every interface) and port
// (0: any free port). The error is the system's text.
std::expected<Socket, std::string> ouvrir_ecoute(const std::string& adresse, std::uint16_t port);

// The port a socket is bound to.
std::expected<std::uint16_t, std::string> port_local(const Socket& socket);

std::expected<void, std::string> rendre_non_bloquant(const Socket& socket);

enum class EchecAcceptation { rien_en_attente, erreur };

// One waiting connection of a non-blocking listening socket. The connection is
// non-blocking too: reading and writing wait for it only up to their deadline.
std::expected<Socket, EchecAcceptation> accepter(const Socket& ecoute);

// The peer's IPv4 address of an accepted connection, in dotted decimal; the empty
// text when the system cannot tell.
std::string adresse_distante(const Socket& connexion);

// Waits until a connection is waiting on the listening socket, at most `delai`:
// true as soon as one is (or the socket has an error to report), false when the
// delay ran out first.
bool attendre_connexion(const Socket& ecoute, std::chrono::milliseconds delai);

// The moment by which a whole read or write must be done, however many pieces it
// takes: a peer trickling bytes cannot stretch it.
using Echeance = std::chrono::steady_clock::time_point;

// Bytes received into the buffer, waiting for some until the deadline: 0 when the
// peer has finished, negative on a failure or once the deadline has passed.
std::ptrdiff_t recevoir(const Socket& connexion, char* tampon, std::size_t taille,
                        Echeance echeance);

// Sends all the bytes before the deadline; false when the connection failed or the
// deadline passed first. A peer that went away never raises a signal.
bool envoyer(const Socket& connexion, std::string_view octets, Echeance echeance);

// The local IPv4 address (dotted decimal) that the system would use to reach the
// target, found with a connected UDP socket: nothing is sent. Nothing when any
// step fails.
std::optional<std::string> adresse_locale_vers(const std::string& hote, std::uint16_t port);

}  // namespace korval::plateforme
