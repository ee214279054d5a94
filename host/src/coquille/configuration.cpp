#include "coquille/configuration.hpp"

#include "assets/politique_securite.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::coquille {

ConfigurationApplication construire_configuration() {
  const auto donnees_locales =
      plateforme::dossier_donnees_locales().value_or(plateforme::dossier_temporaire());
  return {
      .nom_produit = "KORVAL Domaris Pro",
      .identifiant = "com.korval.domaris",
      .version = "1.0.1",
      .schema = "korval",
      .fenetre =
          {
              .libelle = "main",
              .titre = "KORVAL Domaris Pro — Application hors ligne Windows",
              .page = "/index.html",
              .largeur = 1200,
              .hauteur = 800,
              .largeur_min = 360,
              .hauteur_min = 560,
          },
      .politique_securite = std::string(assets::kPolitiqueSecurite),
      .dossier_donnees = donnees_locales / "KORVAL" / "com.korval.domaris",
  };
}

bool ouvrir_agrandie(const ConfigurationFenetre& fenetre, int largeur_zone, int hauteur_zone) {
  return largeur_zone < fenetre.largeur || hauteur_zone < fenetre.hauteur;
}

std::string origine_application(const ConfigurationApplication& configuration) {
  return configuration.schema + "://localhost/";
}

}  // namespace korval::coquille
