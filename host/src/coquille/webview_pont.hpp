// The bridge between the page and the command table on the webview library's
// backend: window.korvalInvoquer(commande, argumentsJson), with the same contract
// as on the GTK backend, over webview_bind. Each call runs on the bridge's thread
// (commandes::PontCommandes); its answer comes back to the window's thread
// through webview_dispatch and settles the page's promise with webview_return.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "commandes/pont_commandes.hpp"
#include "commandes/table_commandes.hpp"
#include "coquille/webview_api.hpp"

namespace korval::coquille::webview {

class PontWebview {
public:
  // Binds the host's function and injects the script that defines
  // korvalInvoquer over it, for every page the view opens from now on. The
  // bound function answers only calls that carry `jeton`, which only that script
  // knows: a frame of another origin inside the page, which may reach the
  // library's message channel but not the page's script, is refused.
  PontWebview(const ApiWebview& api, webview_t fenetre, const commandes::TableCommandes& commandes,
              std::string jeton);
  // Answers still to come are dropped from now on (the window's loop has ended);
  // the calls already received run to their end before it returns.
  ~PontWebview();
  PontWebview(const PontWebview&) = delete;
  PontWebview& operator=(const PontWebview&) = delete;

  // What the window's thread knows of the bridge; shared with the answers in flight.
  struct Fenetre {
    const ApiWebview& api;
    webview_t vue;
    std::string jeton;
    std::mutex verrou;
    bool ouverte = true;
  };

private:
  static void recevoir(const char* id, const char* requete, void* pont);

  std::shared_ptr<Fenetre> fenetre_;
  commandes::PontCommandes pont_;
};

}  // namespace korval::coquille::webview
