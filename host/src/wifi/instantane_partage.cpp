#include "wifi/instantane_partage.hpp"

#include "wifi/reponse.hpp"

namespace korval::wifi {

std::shared_ptr<const InstantanePartage> partie_commune_instantane(EtatWifi& etat) {
  if (etat.instantane_partage && etat.instantane_partage->revision == etat.revision)
    return etat.instantane_partage;
  // Written member by member straight from the state: copying the tables into one
  // JSON object first would cost as much as writing them.
  std::string texte = R"("revision":)" + std::to_string(etat.revision);
  texte += R"(,"structure":)" + texte_json(etat.structure);
  texte += R"(,"tables":)" + texte_json(etat.tables);
  texte += R"(,"tombstones":)" + texte_json(etat.tombstones) + "}";
  etat.instantane_partage =
      std::make_shared<const InstantanePartage>(InstantanePartage{etat.revision, std::move(texte)});
  return etat.instantane_partage;
}

}  // namespace korval::wifi
