// Redeeming an invitation code: the code's account is shown to the browser (its
// identifier, name, role and salt) and the invitation is reserved.
#include "wifi/acces.hpp"
#include "wifi/comptes.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/retenue_adresse.hpp"
#include "wifi/texte.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

json* invitation_du_code(json& invitations, std::string_view code) {
  if (!invitations.is_array()) return nullptr;
  for (auto& invitation : invitations)
    if (texte(invitation, "code") == code) return &invitation;
  return nullptr;
}

// The first collaborator account named by the invitation, by id or by identifier.
const json* compte_invite(const json& comptes, const json& invitation) {
  if (!comptes.is_array()) return nullptr;
  for (const auto& compte : comptes)
    if (invitation_du_compte(invitation, compte) && compte_collaborateur(compte)) return &compte;
  return nullptr;
}

Reponse reserver_invitation(EtatWifi& etat, const json& corps, std::int64_t maintenant) {
  const std::string code(rogner(texte_ou_vide(corps, "code")));
  json* invitation = invitation_du_code(etat.invitations, code);
  if (invitation == nullptr)
    return reponse_erreur(404, "Code d'invitation introuvable sur l'appareil maître.");
  const std::string statut = texte_ou_vide(*invitation, "statut");
  // The owner's device marks a code it verified itself "consommee": used as well.
  if (statut == "consomme" || statut == "consommee")
    return reponse_erreur(400, "Cette invitation a déjà été utilisée.");
  if (statut == "annulee") return reponse_erreur(400, "Cette invitation a été annulée.");
  if (const auto expire = entier(*invitation, "expire_le_ms");
      expire && *expire > 0 && *expire < maintenant) {
    (*invitation)["statut"] = "expiree";
    etat.invitations_modifiees = true;
    return reponse_erreur(
        400, "Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.");
  }
  const json* compte = compte_invite(etat.comptes, *invitation);
  if (compte == nullptr) return reponse_erreur(404, "Compte collaborateur associé introuvable.");
  if (!compte_actif(*compte)) return reponse_erreur(403, "Ce compte collaborateur a été révoqué.");

  (*invitation)["statut"] = "reservee";
  etat.invitations_modifiees = true;
  return reponse_json(200, {{"ok", true},
                            {"identifiant", texte_ou_vide(*compte, "identifiant")},
                            {"nom_complet", texte_ou_vide(*compte, "nom_complet")},
                            {"role", role_du_compte(*compte)},
                            {"premier_acces", est_vrai(*compte, "premier_acces")},
                            {"a_mot_de_passe", a_mot_de_passe(*compte)},
                            {"sel_hex", texte_ou_vide(*compte, "sel_hex")}});
}

}  // namespace

Reponse traiter_rejoindre(EtatWifi& etat, const json& corps, std::int64_t maintenant,
                          const std::string& adresse) {
  if (auto retenue = adresse_retenue(etat, adresse, maintenant)) return *retenue;
  return compter_issue(etat, adresse, maintenant, reserver_invitation(etat, corps, maintenant));
}

}  // namespace korval::wifi
