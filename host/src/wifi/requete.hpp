// Reading one HTTP/1.1 request from a byte stream. The reader knows nothing of
// sockets: the server hands it a connection, the tests an in-memory stream.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korval::wifi {

inline constexpr std::size_t kTailleMorceau = 4096;
inline constexpr std::size_t kTeteMax = 65535;     // bytes read without the blank line
inline constexpr std::size_t kCorpsMax = 4194304;  // content-length is cut to this

// Where the request's bytes come from.
class FluxEntrant {
public:
  virtual ~FluxEntrant() = default;
  // Bytes read into the buffer (at most `taille`): 0 at the end, negative on failure.
  virtual std::ptrdiff_t lire(char* tampon, std::size_t taille) = 0;
};

struct Requete {
  std::string methode;
  std::string chemin;   // target up to its first "?", decoded
  std::string requete;  // target after its first "?", as received
  std::string jeton;    // bearer token, empty when absent
  std::optional<std::string> hote;  // the Host header, trimmed; nothing when absent
  std::size_t longueur = 0;
  std::string corps;
  std::string adresse;  // the peer's IPv4 address, given by the server
};

// The request line and headers, or nothing when the connection must be closed
// without an answer (failed or empty read before the blank line, head too long,
// no target). `corps` holds the bytes that came after the blank line, at most
// `longueur` of them: the rest of the body is read by lire_corps, once the server
// knows the body is wanted.
std::optional<Requete> lire_tete(FluxEntrant& flux);

// Reads the body until `longueur` bytes or a failed or empty read.
void lire_corps(FluxEntrant& flux, Requete& requete);

// Head then body.
std::optional<Requete> lire_requete(FluxEntrant& flux);

// "+" becomes a space and "%" with two hexadecimal digits that byte (any other
// "%" stays); the bytes are then read as UTF-8, invalid sequences replaced.
std::string decoder_chemin(std::string_view brut);

// content-length: an optional "+" then decimal digits, cut to kCorpsMax; anything
// else, a lone sign or an overflow gives 0.
std::size_t lire_longueur(std::string_view valeur);

}  // namespace korval::wifi
