#include "wifi/etat_fichier.hpp"

#include "commandes/nettoyer_nom.hpp"
#include "plateforme/plateforme.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/reponse.hpp"

namespace korval::wifi {
namespace {

// The sessions that may still become active: neither revoked nor past their 24 hours.
nlohmann::json sessions_encore_valides(const nlohmann::json& sessions, std::int64_t maintenant) {
  auto gardees = nlohmann::json::array();
  for (const auto& session : sessions) {
    const auto expire = entier(session, "expire_le_ms");
    if (!est_vrai(session, "revoquee") && expire && *expire > maintenant)
      gardees.push_back(session);
  }
  return gardees;
}

std::string contenu_etat(const EtatWifi& etat, std::int64_t maintenant) {
  return texte_json({
      {"sessions", sessions_encore_valides(etat.sessions, maintenant)},
      {"applied_op_uuids", etat.applied_op_uuids},
      {"revision", etat.revision},
  });
}

}  // namespace

std::optional<std::filesystem::path> chemin_fichier_etat(const EtatWifi& etat) {
  if (!etat.dossier_local) return std::nullopt;
  return *etat.dossier_local / "KORVAL" /
         commandes::nettoyer_nom(etat.identifiant_paquet, "com.korval.app") / "wifi_state.json";
}

void charger_etat(EtatWifi& etat, std::int64_t maintenant) {
  const auto chemin = chemin_fichier_etat(etat);
  if (!chemin) return;
  const auto contenu = plateforme::lire_fichier(*chemin);
  if (!contenu) return;
  const auto sauve = analyser_json(*contenu);
  if (!sauve) return;

  if (const auto* sessions = membre(*sauve, "sessions"); sessions && sessions->is_array())
    etat.sessions = sessions_encore_valides(*sessions, maintenant);
  if (const auto* appliques = membre(*sauve, "applied_op_uuids");
      appliques && appliques->is_array()) {
    etat.applied_op_uuids.clear();
    for (const auto& uuid : *appliques)
      if (uuid.is_string()) etat.applied_op_uuids.push_back(uuid.get<std::string>());
  }
  if (const auto revision = entier_positif(*sauve, "revision"))
    etat.revision = std::max(etat.revision, *revision);
}

void enregistrer_etat(const EtatWifi& etat, std::int64_t maintenant) {
  const auto chemin = chemin_fichier_etat(etat);
  if (!chemin) return;
  if (!plateforme::creer_dossier_prive(chemin->parent_path())) return;
  (void)plateforme::ecrire_fichier_prive(*chemin, contenu_etat(etat, maintenant));
}

void demander_enregistrement(EtatWifi& etat, std::int64_t maintenant) {
  const auto chemin = chemin_fichier_etat(etat);
  if (!chemin) return;
  etat.ecriture_en_attente =
      EcritureEtat{*chemin, contenu_etat(etat, maintenant), ++etat.ecritures_preparees};
}

}  // namespace korval::wifi
