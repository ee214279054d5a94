#include "wifi/instantane.hpp"

#include <algorithm>
#include <optional>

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

// Moves the member out of the snapshot when it has the expected type.
std::optional<nlohmann::json> prendre(nlohmann::json& instantane, std::string_view cle,
                                      nlohmann::json::value_t type) {
  if (!instantane.is_object()) return std::nullopt;
  const auto trouve = instantane.find(cle);
  if (trouve == instantane.end() || trouve->type() != type) return std::nullopt;
  return std::move(*trouve);
}

// Records the owner changed or deleted since its last push, per table: only they
// travel, instead of every table, when the host already holds the rest.
void appliquer_changements(nlohmann::json& tables, const nlohmann::json& modifiees,
                           const nlohmann::json& supprimees) {
  for (const auto& [table, fiches] : modifiees.items()) {
    if (!fiches.is_array()) continue;
    nlohmann::json& liste = tables[table];
    if (liste.is_null()) liste = nlohmann::json::array();
    if (!liste.is_array()) continue;
    for (const auto& fiche : fiches)
      if (fiche.is_object() && texte(fiche, "id")) placer_fiche(liste, fiche);
  }
  for (const auto& [table, ids] : supprimees.items()) {
    const auto liste = tables.find(table);
    if (liste == tables.end() || !liste->is_array() || !ids.is_array()) continue;
    for (const auto& id : ids)
      if (id.is_string()) retirer_fiches(*liste, id.get_ref<const std::string&>());
  }
}

// While the host holds credentials the owner has not pulled yet, the pushed list
// would undo them; its suspensions and roles apply at once all the same. An
// account the owner removed counts as suspended.
void prendre_droits(nlohmann::json& comptes, const nlohmann::json& pousses) {
  if (!comptes.is_array()) return;
  for (auto& compte : comptes) {
    if (!compte.is_object()) continue;
    const auto id = texte(compte, "id");
    const auto pousse = std::ranges::find_if(pousses, [&](const nlohmann::json& p) {
      return id && a_pour_id(p, *id);
    });
    if (pousse == pousses.end()) {
      compte["actif"] = false;
      continue;
    }
    for (const char* cle : {"actif", "role"})
      if (const auto* valeur = membre(*pousse, cle))
        compte[cle] = *valeur;
      else
        compte.erase(cle);
  }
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

void appliquer_instantane(EtatWifi& etat, nlohmann::json instantane) {
  using Type = nlohmann::json::value_t;
  prendre_texte(etat.app_nom, instantane, "app_nom");
  prendre_texte(etat.app_version, instantane, "app_version");
  prendre_texte(etat.identifiant_paquet, instantane, "identifiant_paquet");
  if (auto structure = prendre(instantane, "structure", Type::object))
    etat.structure = std::move(*structure);
  if (auto comptes = prendre(instantane, "comptes", Type::array)) {
    if (etat.comptes_modifies)
      prendre_droits(etat.comptes, *comptes);
    else
      etat.comptes = std::move(*comptes);
    revoquer_sessions_sans_compte_actif(etat);
  }
  if (auto invitations = prendre(instantane, "invitations", Type::array);
      invitations && !etat.invitations_modifiees)
    etat.invitations = std::move(*invitations);
  if (auto tables = prendre(instantane, "tables", Type::object)) {
    for (const auto& mutation : etat.mutations) rejouer(*tables, mutation);
    etat.tables = std::move(*tables);
  }
  const auto modifiees = prendre(instantane, "fiches_modifiees", Type::object);
  const auto supprimees = prendre(instantane, "fiches_supprimees", Type::object);
  if (modifiees || supprimees) {
    if (!etat.tables.is_object()) etat.tables = nlohmann::json::object();
    appliquer_changements(etat.tables, modifiees.value_or(nlohmann::json::object()),
                          supprimees.value_or(nlohmann::json::object()));
    for (const auto& mutation : etat.mutations) rejouer(etat.tables, mutation);
  }
  if (auto tombstones = prendre(instantane, "tombstones", Type::array))
    etat.tombstones = std::move(*tombstones);
  etat.octets_tables.reset();
  ++etat.revision;
}

}  // namespace korval::wifi
