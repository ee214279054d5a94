#include "wifi/limiteur_connexions.hpp"

#include <algorithm>

namespace korval::wifi {

std::int64_t LimiteurConnexions::attente_ms(const std::string& identifiant,
                                            std::int64_t maintenant) const {
  const auto suivi = suivis_.find(identifiant);
  if (suivi == suivis_.end()) return 0;
  return std::max<std::int64_t>(0, suivi->second.bloque_jusqu_a - maintenant);
}

void LimiteurConnexions::echec(const std::string& identifiant, std::int64_t maintenant) {
  Suivi& suivi = suivis_[identifiant];
  ++suivi.echecs;
  if (suivi.echecs <= kEchecsLibres) return;
  const unsigned doublements = std::min(suivi.echecs - kEchecsLibres - 1, 20u);
  suivi.bloque_jusqu_a = maintenant + std::min(kPremierDelaiMs << doublements, kDelaiMaxMs);
}

void LimiteurConnexions::succes(const std::string& identifiant) { suivis_.erase(identifiant); }

std::string texte_attente(std::int64_t attente_ms) {
  const std::int64_t secondes = (attente_ms + 999) / 1000;
  return "Trop de tentatives de connexion pour cet identifiant. Réessayez dans " +
         std::to_string(secondes) + (secondes > 1 ? " secondes." : " seconde.");
}

}  // namespace korval::wifi
