// Slows down guessing over the network: after a run of failures for one key (an
// identifier from one address, or an address alone), further attempts are
// refused for a delay that doubles with each new failure, up to a ceiling short
// enough that nobody is locked out for long. A run is forgotten once no failure
// came for `oubli_ms`, or, when the limiter allows it, by a success. In memory only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace korval::wifi {

struct ReglesLimiteur {
  unsigned echecs_libres;  // failures before the first delay
  std::int64_t premier_delai_ms;
  std::int64_t delai_max_ms;
  std::int64_t oubli_ms;  // a run with no failure for this long starts again
};

class LimiteurConnexions {
public:
  // Sign-in of one identifier from one address: 9 failures free, then 1 s doubling
  // up to 5 minutes; a success clears the run.
  static constexpr ReglesLimiteur kParIdentifiant{9, 1000, 5 * 60 * 1000, 60 * 60 * 1000};
  // Every failure of one address on join, salt and sign-in: 10 a minute, then 1 s
  // doubling up to 5 minutes; a success does not clear it, so signing in to a
  // known account cannot reset the guessing of codes.
  static constexpr ReglesLimiteur kParAdresse{10, 1000, 5 * 60 * 1000, 60 * 1000};
  // Entries kept at most; the oldest runs go first beyond it.
  static constexpr std::size_t kSuivisMax = 10'000;

  explicit LimiteurConnexions(ReglesLimiteur regles) : regles_(regles) {}

  // Milliseconds before the key may try again; 0 when it may now.
  std::int64_t attente_ms(const std::string& cle, std::int64_t maintenant) const;
  void echec(const std::string& cle, std::int64_t maintenant);
  void succes(const std::string& cle);

private:
  struct Suivi {
    unsigned echecs = 0;
    std::int64_t dernier_echec = 0;
    std::int64_t bloque_jusqu_a = 0;
  };
  void elaguer(std::int64_t maintenant);

  ReglesLimiteur regles_;
  std::map<std::string, Suivi> suivis_;
};

// "Trop de tentatives…" for an identifier, then for an address, with the wait in
// whole seconds, rounded up.
std::string texte_attente(std::int64_t attente_ms);
std::string texte_attente_adresse(std::int64_t attente_ms);

}  // namespace korval::wifi
