#include "wifi/instantane.hpp"

#include "wifi/json_outils.hpp"
#include "wifi/sessions.hpp"

namespace korval::wifi {
namespace {

void rejouer(nlohmann::json& tables, const nlohmann::json& mutation) {
  const auto table = texte(mutation, "table");
  const auto type = texte(mutation, "type");
  if (!table || table->empty() || (type != "upsert" && type != "delete")) return;
  nlohmann::json& liste = tables[*table];
  if (liste.is_null()) liste = nlohmann::json::array();
  if (!liste.is_array()) return;
  if (type == "upsert") {
    if (const auto* fiche = membre(mutation, "record")) placer_fiche(liste, *fiche);
  } else {
    retirer_fiches(liste, texte_ou_vide(mutation, "id"));
  }
}

void prendre_texte(std::string& cible, const nlohmann::json& instantane, std::string_view cle) {
  if (auto valeur = texte(instantane, cle)) cible = std::move(*valeur);
}

const nlohmann::json* membre_de_type(const nlohmann::json& instantane, std::string_view cle,
                                     nlohmann::json::value_t type) {
  const auto* valeur = membre(instantane, cle);
  return valeur != nullptr && valeur->type() == type ? valeur : nullptr;
}

}  // namespace

void placer_fiche(nlohmann::json& table, const nlohmann::json& fiche) {
  const std::string id = texte_ou_vide(fiche, "id");
  for (auto& element : table)
    if (a_pour_id(element, id)) {
      element = fiche;
      return;
    }
  table.push_back(fiche);
}

void retirer_fiches(nlohmann::json& table, std::string_view id) {
  auto& elements = table.get_ref<nlohmann::json::array_t&>();
  std::erase_if(elements, [id](const nlohmann::json& element) { return a_pour_id(element, id); });
}

void appliquer_instantane(EtatWifi& etat, const nlohmann::json& instantane) {
  using Type = nlohmann::json::value_t;
  prendre_texte(etat.app_nom, instantane, "app_nom");
  prendre_texte(etat.app_version, instantane, "app_version");
  prendre_texte(etat.identifiant_paquet, instantane, "identifiant_paquet");
  if (const auto* structure = membre_de_type(instantane, "structure", Type::object))
    etat.structure = *structure;
  if (const auto* comptes = membre_de_type(instantane, "comptes", Type::array);
      comptes && !etat.comptes_modifies) {
    etat.comptes = *comptes;
    revoquer_sessions_sans_compte_actif(etat);
  }
  if (const auto* invitations = membre_de_type(instantane, "invitations", Type::array);
      invitations && !etat.invitations_modifiees)
    etat.invitations = *invitations;
  if (const auto* tables = membre_de_type(instantane, "tables", Type::object)) {
    nlohmann::json nouvelles = *tables;
    for (const auto& mutation : etat.mutations) rejouer(nouvelles, mutation);
    etat.tables = std::move(nouvelles);
  }
  if (const auto* tombstones = membre_de_type(instantane, "tombstones", Type::array))
    etat.tombstones = *tombstones;
  ++etat.revision;
}

}  // namespace korval::wifi
