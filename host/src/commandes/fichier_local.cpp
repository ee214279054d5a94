#include "commandes/fichier_local.hpp"

#include "commandes/base64.hpp"
#include "commandes/nettoyer_nom.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::commandes {

std::filesystem::path dossier_base_documents() {
  if (auto profil = plateforme::dossier_profil()) return *profil / "Documents";
  if (auto local = plateforme::dossier_donnees_locales()) return *local;
  return plateforme::dossier_temporaire();
}

std::expected<std::string, std::string> enregistrer_fichier_local(
    const DemandeEnregistrement& demande) {
  const std::string dossier_app = nettoyer_nom(demande.dossier_app, "KORVAL");
  const std::string nom_fichier = nettoyer_nom(demande.nom_fichier, "document-korval.pdf");

  // Decode before touching the disk: bad content creates no folder.
  auto octets = decoder_base64(demande.contenu_base64);
  if (!octets) return std::unexpected(octets.error());

  const auto dossier = dossier_base_documents() / dossier_app;
  if (auto cree = plateforme::creer_dossiers(dossier); !cree)
    return std::unexpected("Création dossier impossible : " + cree.error());

  const auto chemin = dossier / nom_fichier;
  if (auto ecrit = plateforme::ecrire_fichier(chemin, *octets); !ecrit)
    return std::unexpected("Écriture fichier impossible : " + ecrit.error());

  if (demande.ouvrir_apres) (void)plateforme::ouvrir_avec_programme_par_defaut(chemin.string());
  return chemin.string();
}

}  // namespace korval::commandes
