// The fixed configuration from which the shell opens the application window.
#pragma once

#include <filesystem>
#include <string>

namespace korval::coquille {

struct ConfigurationFenetre {
  std::string libelle;
  std::string titre;
  std::string page;  // path of the start page on the application's origin
  int largeur;
  int hauteur;
  int largeur_min;
  int hauteur_min;
};

struct ConfigurationApplication {
  std::string nom_produit;
  std::string identifiant;
  std::string version;
  std::string schema;  // the application's own origin is <schema>://localhost/
  ConfigurationFenetre fenetre;
  std::string politique_securite;  // Content-Security-Policy of every page of the window
  std::filesystem::path dossier_donnees;  // instance lock and the web view's storage
};

ConfigurationApplication construire_configuration();

// True when the screen's work area cannot hold the window's configured size: the
// window then opens maximised, so that nothing of a form falls below the screen.
bool ouvrir_agrandie(const ConfigurationFenetre& fenetre, int largeur_zone, int hauteur_zone);

// "korval://localhost/": every page allowed to call the native commands starts with it.
std::string origine_application(const ConfigurationApplication& configuration);

}  // namespace korval::coquille
