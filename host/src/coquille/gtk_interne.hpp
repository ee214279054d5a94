// Shared by the GTK backend's files: the state the callbacks work on.
#pragma once

#include <string>
#include <webkit2/webkit2.h>

#include "commandes/table_commandes.hpp"
#include "coquille/configuration.hpp"

namespace korval::coquille::gtk {

struct EtatCoquille {
  const ConfigurationApplication& configuration;
  const commandes::TableCommandes& commandes;
  std::string origine;  // "korval://localhost/"
  WebKitWebContext* contexte = nullptr;
};

// Serves the embedded files on the application's own scheme.
void enregistrer_schema(EtatCoquille& etat);

// Injects the bridge function into the view's pages and answers its calls with
// the command table. Call before the view loads its first page.
void installer_pont(const EtatCoquille& etat, WebKitWebView* vue);

}  // namespace korval::coquille::gtk
