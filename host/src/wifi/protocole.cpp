#include "wifi/protocole.hpp"

#include "wifi/comptes.hpp"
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
  // The tables are written straight from the state rather than copied into the
  // answer first: with thousands of records the copy costs as much as the writing,
  // and the lock is held all along. "tables" and "tombstones" sort last.
  std::string corps = texte_json({{"ok", true},
                                  {"revision", etat.revision},
                                  {"structure", etat.structure},
                                  {"compte", copie_publique(session->compte)}});
  corps.pop_back();
  corps += R"(,"tables":)" + texte_json(etat.tables) + R"(,"tombstones":)" +
           texte_json(etat.tombstones) + "}";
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
