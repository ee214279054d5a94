#include "wifi/ecriture_etat.hpp"

#include "plateforme/plateforme.hpp"

namespace korval::wifi {

void EcrivainEtat::ecrire(const EcritureEtat& ecriture) {
  std::lock_guard verrou(verrou_);
  if (ecriture.numero <= dernier_) return;
  if (!plateforme::creer_dossier_prive(ecriture.chemin.parent_path())) return;
  if (plateforme::ecrire_fichier_prive(ecriture.chemin, ecriture.texte)) dernier_ = ecriture.numero;
}

}  // namespace korval::wifi
