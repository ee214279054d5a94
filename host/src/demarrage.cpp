#include "demarrage.hpp"

#include <iostream>

#include "commandes/commandes_natives.hpp"
#include "plateforme/plateforme.hpp"
#include "wifi/commandes_wifi.hpp"

namespace korval {
namespace {

constexpr std::size_t kPileConfiguration = 8 * 1024 * 1024;

// The data folder holds the landlord's records, PIN hashes and Wi-Fi tokens: it is
// made (or tightened to) owner-only before the web view writes anything into it.
// Two processes on the same web storage lose localStorage writes and can hang
// IndexedDB: the second start is refused while the first holds the lock.
std::expected<plateforme::VerrouExclusif, std::string> verrouiller_donnees(
    const coquille::ConfigurationApplication& configuration) {
  const auto& dossier = configuration.dossier_donnees;
  if (auto cree = plateforme::creer_dossier_prive(dossier); !cree)
    return std::unexpected("dossier de données inaccessible (" + dossier.string() + ") : " + cree.error());
  auto verrou = plateforme::VerrouExclusif::prendre(dossier / "instance.lock");
  if (verrou) return std::move(*verrou);
  if (verrou.error().deja_pris)
    return std::unexpected(configuration.nom_produit +
                           " est déjà ouvert avec ces données ; utilisez la fenêtre existante (" +
                           dossier.string() + ")");
  return std::unexpected("verrou des données impossible (" + dossier.string() +
                         ") : " + verrou.error().message);
}

}  // namespace

int echec_demarrage(const std::string& raison, MontrerEchec montrer) {
  const std::string ligne = "Erreur au démarrage de l'application KORVAL : " + raison;
  std::cerr << ligne << '\n';
  if (montrer != nullptr) montrer(ligne);
  return 1;
}

int demarrer_application(const coquille::OptionsCoquille& options, MontrerEchec montrer) {
  // The Wi-Fi state exists from the start, server stopped; the interface starts it.
  auto wifi = std::make_shared<wifi::WifiRuntime>();

  coquille::ConfigurationApplication configuration;
  auto construite = plateforme::executer_sur_fil(
      kPileConfiguration, [&configuration] { configuration = coquille::construire_configuration(); });
  if (!construite) {
    std::cerr << "unable to create thread with 8MiB stack\n";
    return 1;
  }

  commandes::TableCommandes commandes;
  commandes::enregistrer_commandes_fichiers(commandes);
  wifi::enregistrer_commandes_wifi(commandes, wifi);
  commandes::enregistrer_commande_fenetre(commandes, coquille::fermer_fenetre);

  // The shell's checks come first: a start that fails there has written nothing.
  if (auto affichage = coquille::initialiser_affichage(); !affichage)
    return echec_demarrage(affichage.error(), montrer);
  auto verrou = verrouiller_donnees(configuration);
  if (!verrou) return echec_demarrage(verrou.error(), montrer);
  if (auto execution = coquille::executer_coquille(configuration, commandes, options); !execution)
    return echec_demarrage(execution.error(), montrer);
  return 0;
}

}  // namespace korval
