#include "wifi/protocole.hpp"

#include "wifi/comptes.hpp"
#include "wifi/instantane_partage.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/sessions.hpp"

namespace korval::wifi {

using nlohmann::json;

Reponse traiter_info(const EtatWifi& etat) {
  return reponse_json(
      200, {{"mode_principal", true},
            {"app_nom", etat.app_nom},
            {"app_version", etat.app_version},
            {"structure_nom", texte(etat.structure, "nomOrganisme").value_or("Mon Entreprise")},
            {"revision", etat.revision}});
}

Reponse traiter_instantane(EtatWifi& etat, std::string_view jeton, std::int64_t maintenant) {
  const auto session = authentifier(etat, jeton, maintenant);
  if (!session) return reponse_erreur(session.error().code, session.error().erreur);
  // Only the session's own members are written here; the rest, shared by every
  // reader of this revision, follows them since it sorts after them.
  const auto partage = partie_commune_instantane(etat);
  const std::string tete = texte_json({{"compte", copie_publique(session->compte)}, {"ok", true}});
  std::string corps;
  corps.reserve(tete.size() + partage->texte.size());
  corps.append(tete, 0, tete.size() - 1).append(",").append(partage->texte);
  return {200, std::string(kTypeJson), std::move(corps)};
}

json etat_serveur(const EtatWifi& etat, bool actif, std::int64_t maintenant) {
  return {{"actif", actif},
          {"ip", etat.ip},
          {"port", etat.port},
          {"url_base", actif ? "http://" + etat.ip + ":" + std::to_string(etat.port) : ""},
          {"sessions", sessions_actives(etat, maintenant)},
          {"revision", etat.revision}};
}

json tirer_mutations(EtatWifi& etat, std::int64_t maintenant) {
  json resultat = {
      {"mutations", std::move(etat.mutations)},
      {"comptes_maj", etat.comptes_modifies ? etat.comptes : json(nullptr)},
      {"invitations_maj", etat.invitations_modifiees ? etat.invitations : json(nullptr)},
      {"sessions", sessions_actives(etat, maintenant)},
      {"revision", etat.revision}};
  etat.mutations = json::array();
  etat.comptes_modifies = false;
  etat.invitations_modifiees = false;
  return resultat;
}

}  // namespace korval::wifi
