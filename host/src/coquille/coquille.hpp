// The webview shell: one window showing the embedded interface on the
// application's own origin, with the native commands reachable from the page.
#pragma once

#include <expected>
#include <string>

#include "commandes/table_commandes.hpp"
#include "coquille/configuration.hpp"

namespace korval::coquille {

struct OptionsCoquille {
  // Lets the real-window tests drive the window (test executable only). GTK
  // backend: a WebDriver session, which has the window created when it asks for
  // one; webview library's backend: scripts over standard input and output
  // (webview_pilote.hpp).
  bool automatisation = false;
};

// Connects to the graphical display; fails with a French text when there is none.
std::expected<void, std::string> initialiser_affichage();

// Closes the window for good, from any thread: the page has agreed (it asked the
// user about unsaved edits first). Nothing when no window is open.
void fermer_fenetre();

// Opens the window and runs the event loop until it is closed. Closing the window
// first asks the page, which keeps it open while it asks about unsaved edits.
std::expected<void, std::string> executer_coquille(const ConfigurationApplication& configuration,
                                                   const commandes::TableCommandes& commandes,
                                                   const OptionsCoquille& options);

}  // namespace korval::coquille
