// Sign-in hints, sign-in and sign-out.
#include "wifi/acces.hpp"

#include "wifi/comptes.hpp"
#include "wifi/etat_fichier.hpp"
#include "wifi/jeton.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/requete.hpp"
#include "wifi/retenue_adresse.hpp"
#include "wifi/sessions.hpp"
#include "wifi/texte.hpp"

namespace korval::wifi {
namespace {

using nlohmann::json;

constexpr std::size_t kLongueurLibelleMax = 80;

// The value of the first "identifiant=" part of a query, decoded like a path.
std::string identifiant_de_la_requete(std::string_view requete) {
  while (true) {
    const std::size_t fin = requete.find('&');
    const std::string_view partie = requete.substr(0, fin);
    const std::size_t egal = partie.find('=');
    if (partie.substr(0, egal) == "identifiant")
      return egal == std::string_view::npos ? "" : decoder_chemin(partie.substr(egal + 1));
    if (fin == std::string_view::npos) return "";
    requete.remove_prefix(fin + 1);
  }
}

struct DemandeConnexion {
  std::string identifiant, pin_hash_hex, mot_de_passe_hash_hex, code_invite;
  std::string nouveau_sel_hex, nouveau_pin_hash_hex, nouveau_mdp_hash_hex;
  std::string device_label;
};

DemandeConnexion lire_demande(const json& corps) {
  const auto libelle = texte(corps, "device_label");
  return {
      .identifiant = minuscules(rogner(texte_ou_vide(corps, "identifiant"))),
      .pin_hash_hex = texte_ou_vide(corps, "pin_hash_hex"),
      .mot_de_passe_hash_hex = texte_ou_vide(corps, "mot_de_passe_hash_hex"),
      .code_invite = std::string(rogner(texte_ou_vide(corps, "code_invite"))),
      .nouveau_sel_hex = texte_ou_vide(corps, "nouveau_sel_hex"),
      .nouveau_pin_hash_hex = texte_ou_vide(corps, "nouveau_pin_hash_hex"),
      .nouveau_mdp_hash_hex = texte_ou_vide(corps, "nouveau_mdp_hash_hex"),
      .device_label = libelle ? std::string(premiers_caracteres(*libelle, kLongueurLibelleMax))
                              : "Appareil collaborateur",
  };
}

// A stored hash that is missing or empty never matches.
bool hash_correspond(const json& compte, std::string_view cle, std::string_view donne) {
  const std::string attendu = texte_ou_vide(compte, cle);
  return !donne.empty() && egal_temps_constant(attendu, donne);
}

// PIN, then password when the account has one. The text of the failure, if any.
std::optional<std::string_view> refus_identifiants(const json& compte,
                                                   const DemandeConnexion& demande) {
  if (!hash_correspond(compte, "pin_hash_hex", demande.pin_hash_hex)) return "Code PIN incorrect.";
  if (a_mot_de_passe(compte) &&
      !hash_correspond(compte, "mot_de_passe_hash_hex", demande.mot_de_passe_hash_hex))
    return "Mot de passe incorrect.";
  return std::nullopt;
}

bool personnaliser_premier_acces(EtatWifi& etat, json& compte, const DemandeConnexion& demande) {
  if (!est_vrai(compte, "premier_acces")) return true;
  if (demande.nouveau_sel_hex.empty() || demande.nouveau_pin_hash_hex.empty() ||
      demande.nouveau_mdp_hash_hex.empty())
    return false;
  compte["sel_hex"] = demande.nouveau_sel_hex;
  compte["pin_hash_hex"] = demande.nouveau_pin_hash_hex;
  compte["mot_de_passe_hash_hex"] = demande.nouveau_mdp_hash_hex;
  compte["premier_acces"] = false;
  etat.comptes_modifies = true;
  return true;
}

// Only the signed-in account's own invitation: nobody burns a colleague's code.
void consommer_invitation(EtatWifi& etat, std::string_view code, const json& compte) {
  if (code.empty() || !etat.invitations.is_array()) return;
  for (auto& invitation : etat.invitations)
    if (texte(invitation, "code") == code && invitation_du_compte(invitation, compte)) {
      invitation["statut"] = "consomme";
      etat.invitations_modifiees = true;
    }
}

Reponse sel_du_compte(EtatWifi& etat, std::string_view requete) {
  const std::string identifiant = minuscules(rogner(identifiant_de_la_requete(requete)));
  const json* compte = compte_par_identifiant(etat.comptes, identifiant);
  if (compte == nullptr)
    return reponse_erreur(404, "Identifiant collaborateur introuvable sur l'appareil maître.");
  if (!compte_actif(*compte))
    return reponse_erreur(403, "Ce compte a été révoqué par le Propriétaire.");
  return reponse_json(200, {{"ok", true},
                            {"sel_hex", texte_ou_vide(*compte, "sel_hex")},
                            {"a_mot_de_passe", a_mot_de_passe(*compte)},
                            {"premier_acces", est_vrai(*compte, "premier_acces")}});
}

Reponse ouvrir_session(EtatWifi& etat, const DemandeConnexion& demande, const std::string& adresse,
                       std::int64_t maintenant) {
  json* compte = compte_par_identifiant(etat.comptes, demande.identifiant);
  if (compte == nullptr)
    return reponse_erreur(401, "Identifiant introuvable sur l'appareil maître.");
  if (!compte_actif(*compte))
    return reponse_erreur(403, "Ce compte collaborateur a été révoqué par le Propriétaire.");
  const std::string cle = demande.identifiant + "\n" + adresse;
  if (const auto attente = etat.tentatives.attente_ms(cle, maintenant); attente > 0)
    return reponse_erreur(401, texte_attente(attente));
  if (const auto refus = refus_identifiants(*compte, demande)) {
    etat.tentatives.echec(cle, maintenant);
    return reponse_erreur(401, *refus);
  }
  etat.tentatives.succes(cle);
  if (!personnaliser_premier_acces(etat, *compte, demande))
    return reponse_erreur(400,
                          "Premier accès : vous devez définir votre nouveau mot de passe personnel "
                          "(6+ caractères) et votre nouveau PIN à 6 chiffres.");
  consommer_invitation(etat, demande.code_invite, *compte);

  auto jeton = generer_jeton();
  if (!jeton) return reponse_erreur(500, "Jeton de session impossible : " + jeton.error());
  faire_place_session(etat, texte_ou_vide(*compte, "id"), maintenant);
  etat.sessions.push_back(nouvelle_session(*compte, *jeton, demande.device_label, maintenant));
  demander_enregistrement(etat, maintenant);
  return reponse_json(200, {{"ok", true},
                            {"token", *jeton},
                            {"compte", copie_publique(*compte)},
                            {"structure", etat.structure},
                            {"revision", etat.revision}});
}

}  // namespace

Reponse traiter_sel(EtatWifi& etat, std::string_view requete, std::int64_t maintenant,
                    const std::string& adresse) {
  if (auto retenue = adresse_retenue(etat, adresse, maintenant)) return *retenue;
  return compter_issue(etat, adresse, maintenant, sel_du_compte(etat, requete));
}

Reponse traiter_connexion(EtatWifi& etat, const json& corps, std::int64_t maintenant,
                          const std::string& adresse) {
  if (auto retenue = adresse_retenue(etat, adresse, maintenant)) return *retenue;
  return compter_issue(etat, adresse, maintenant,
                       ouvrir_session(etat, lire_demande(corps), adresse, maintenant));
}

Reponse traiter_deconnexion(EtatWifi& etat, std::string_view jeton, std::int64_t maintenant) {
  revoquer_jeton(etat, jeton);
  demander_enregistrement(etat, maintenant);
  return reponse_json(200, {{"ok", true}});
}

}  // namespace korval::wifi
