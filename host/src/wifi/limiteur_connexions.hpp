// Slows down guessing of a PIN over the network: after a run of failed sign-ins
// for one identifier, further attempts are refused for a delay that doubles with
// each new failure, up to a ceiling short enough that nobody is locked out for
// long. A successful sign-in clears the run. In memory only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace korval::wifi {

class LimiteurConnexions {
public:
  static constexpr unsigned kEchecsLibres = 9;  // the 10th failure starts a delay
  static constexpr std::int64_t kPremierDelaiMs = 1000;
  static constexpr std::int64_t kDelaiMaxMs = 5 * 60 * 1000;

  // Milliseconds before the identifier may try again; 0 when it may now.
  std::int64_t attente_ms(const std::string& identifiant, std::int64_t maintenant) const;
  void echec(const std::string& identifiant, std::int64_t maintenant);
  void succes(const std::string& identifiant);

private:
  struct Suivi {
    unsigned echecs = 0;
    std::int64_t bloque_jusqu_a = 0;
  };
  std::map<std::string, Suivi> suivis_;
};

// "Trop de tentatives…" with the wait in whole seconds, rounded up.
std::string texte_attente(std::int64_t attente_ms);

}  // namespace korval::wifi
