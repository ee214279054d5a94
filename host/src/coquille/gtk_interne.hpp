// Shared by the GTK backend's files: the state the callbacks work on.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "commandes/pont_commandes.hpp"
#include "commandes/table_commandes.hpp"
#include "coquille/configuration.hpp"

namespace korval::coquille::gtk {

struct EtatCoquille {
  const ConfigurationApplication& configuration;
  const commandes::TableCommandes& commandes;
  std::string origine;  // "korval://localhost/"
  WebKitWebContext* contexte = nullptr;
  // The page's calls, run off the window's thread; when the shell ends, the calls
  // still waiting are run before it returns. Mutable: the callbacks see the state
  // as const, and the queue is safe to use from any thread.
  mutable commandes::PontCommandes pont{commandes};
};

// Serves the embedded files on the application's own scheme.
void enregistrer_schema(EtatCoquille& etat);

// Injects the bridge function into the view's pages and answers its calls with
// the command table, each once it has run on the bridge's thread. Call before the
// view loads its first page.
void installer_pont(const EtatCoquille& etat, WebKitWebView* vue);

}  // namespace korval::coquille::gtk
