/*
 * Wraps the per-address failure count for the guessing routes: adresse_retenue is checked before
 * the route runs, and the route's answer then passes through compter_issue.
 */
#include "wifi/retenue_adresse.hpp"

namespace korval::wifi {

std::optional<Reponse> adresse_retenue(const EtatWifi& etat, const std::string& adresse,
                                       std::int64_t maintenant) {
  const auto attente = etat.echecs_adresses.attente_ms(adresse, maintenant);
  if (attente <= 0) return std::nullopt;
  return reponse_erreur(429, texte_attente_adresse(attente));
}

Reponse compter_issue(EtatWifi& etat, const std::string& adresse, std::int64_t maintenant,
                      Reponse reponse) {
  // Any code but 200 counts as a failure, a 400 or 401 included.
  if (reponse.code != 200) etat.echecs_adresses.echec(adresse, maintenant);
  return reponse;
}

}  // namespace korval::wifi
