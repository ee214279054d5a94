// Accounts and invitations as the owner pushes them: lookups, the public copy that
// may leave the host, and the rights that a role gives.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace korval::wifi {

// The first collaborator account whose lower-cased identifiant equals the
// (lower-cased) identifier. The owner's account is never one: the owner works in
// the window, and nothing on the network may sign in as the owner.
nlohmann::json* compte_par_identifiant(nlohmann::json& comptes, std::string_view identifiant);

// The invitation names this account, by its id or by its identifier.
bool invitation_du_compte(const nlohmann::json& invitation, const nlohmann::json& compte);

// Every account but the owner's.
bool compte_collaborateur(const nlohmann::json& compte);

// The first account whose id is a text equal to `id`.
const nlohmann::json* compte_par_id(const nlohmann::json& comptes, std::string_view id);

// Only the boolean true counts as active.
bool compte_actif(const nlohmann::json& compte);

// The account without its salt and hashes.
nlohmann::json copie_publique(const nlohmann::json& compte);

// The account has a password: its mot_de_passe_hash_hex is a non-empty text.
bool a_mot_de_passe(const nlohmann::json& compte);

// The account's role, "operateur" when it has none.
std::string role_du_compte(const nlohmann::json& compte);

struct Droits {
  bool peut_ecrire = false;
  bool peut_supprimer = false;
};

// proprietaire and gestionnaire write and delete, operateur writes; lecteur and
// every other or missing role only read.
Droits droits_du_role(std::string_view role);

}  // namespace korval::wifi
