#include "wifi/limiteur_connexions.hpp"

#include <algorithm>

namespace korval::wifi {
namespace {

std::string secondes(std::int64_t attente_ms) {
  const std::int64_t nombre = (attente_ms + 999) / 1000;
  return std::to_string(nombre) + (nombre > 1 ? " secondes." : " seconde.");
}

}  // namespace

std::int64_t LimiteurConnexions::attente_ms(const std::string& cle, std::int64_t maintenant) const {
  const auto suivi = suivis_.find(cle);
  if (suivi == suivis_.end()) return 0;
  return std::max<std::int64_t>(0, suivi->second.bloque_jusqu_a - maintenant);
}

void LimiteurConnexions::echec(const std::string& cle, std::int64_t maintenant) {
  if (suivis_.size() >= kSuivisMax && !suivis_.contains(cle)) elaguer(maintenant);
  Suivi& suivi = suivis_[cle];
  if (suivi.echecs > 0 && maintenant - suivi.dernier_echec > regles_.oubli_ms) suivi = Suivi{};
  ++suivi.echecs;
  suivi.dernier_echec = maintenant;
  if (suivi.echecs <= regles_.echecs_libres) return;
  const unsigned doublements = std::min(suivi.echecs - regles_.echecs_libres - 1, 20u);
  suivi.bloque_jusqu_a =
      maintenant + std::min(regles_.premier_delai_ms << doublements, regles_.delai_max_ms);
}

void LimiteurConnexions::succes(const std::string& cle) { suivis_.erase(cle); }

// Runs that are over go first; when every run is live, the one whose last failure
// is oldest.
void LimiteurConnexions::elaguer(std::int64_t maintenant) {
  std::erase_if(suivis_, [&](const auto& entree) {
    return entree.second.bloque_jusqu_a <= maintenant &&
           maintenant - entree.second.dernier_echec > regles_.oubli_ms;
  });
  if (suivis_.size() < kSuivisMax) return;
  suivis_.erase(std::ranges::min_element(suivis_, {}, [](const auto& entree) {
    return entree.second.dernier_echec;
  }));
}

std::string texte_attente(std::int64_t attente_ms) {
  return "Trop de tentatives de connexion pour cet identifiant. Réessayez dans " +
         secondes(attente_ms);
}

std::string texte_attente_adresse(std::int64_t attente_ms) {
  return "Trop de tentatives depuis cet appareil. Réessayez dans " + secondes(attente_ms);
}

}  // namespace korval::wifi
