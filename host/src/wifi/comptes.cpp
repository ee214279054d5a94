#include "wifi/comptes.hpp"

#include "wifi/json_outils.hpp"
#include "wifi/texte.hpp"

namespace korval::wifi {

nlohmann::json* compte_par_identifiant(nlohmann::json& comptes, std::string_view identifiant) {
  if (!comptes.is_array()) return nullptr;
  for (auto& compte : comptes)
    if (auto propre = texte(compte, "identifiant");
        propre && minuscules(*propre) == identifiant && compte_collaborateur(compte))
      return &compte;
  return nullptr;
}

bool invitation_du_compte(const nlohmann::json& invitation, const nlohmann::json& compte) {
  const auto collaborateur = texte(invitation, "collaborateur_id");
  if (collaborateur && texte(compte, "id") == collaborateur) return true;
  const auto identifiant = texte(invitation, "identifiant");
  const auto propre = texte(compte, "identifiant");
  return identifiant && propre && minuscules(*propre) == minuscules(*identifiant);
}

bool compte_collaborateur(const nlohmann::json& compte) {
  return role_du_compte(compte) != "proprietaire";
}

const nlohmann::json* compte_par_id(const nlohmann::json& comptes, std::string_view id) {
  if (!comptes.is_array()) return nullptr;
  for (const auto& compte : comptes)
    if (a_pour_id(compte, id)) return &compte;
  return nullptr;
}

bool compte_actif(const nlohmann::json& compte) { return est_vrai(compte, "actif"); }

nlohmann::json copie_publique(const nlohmann::json& compte) {
  nlohmann::json copie = compte;
  if (copie.is_object())
    for (const char* secret : {"sel_hex", "pin_hash_hex", "mot_de_passe_hash_hex"})
      copie.erase(secret);
  return copie;
}

bool a_mot_de_passe(const nlohmann::json& compte) {
  return !texte_ou_vide(compte, "mot_de_passe_hash_hex").empty();
}

std::string role_du_compte(const nlohmann::json& compte) {
  return texte(compte, "role").value_or("operateur");
}

Droits droits_du_role(std::string_view role) {
  if (role == "proprietaire" || role == "gestionnaire") return {true, true};
  if (role == "operateur") return {true, false};
  return {};
}

}  // namespace korval::wifi
