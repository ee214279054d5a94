// The webview library's backend of the shell: the Windows window (WebView2), and
// on Linux the same code on GTK 4 and WebKitGTK 6.0, for its tests. The library is
// loaded at run time; the window's origin is the loopback listener of
// serveur_fenetre.hpp.
#include <mutex>
#include <optional>

#include "coquille/coquille.hpp"
#include "coquille/serveur_fenetre.hpp"
#include "coquille/webview_api.hpp"
#include "coquille/webview_pilote.hpp"
#include "coquille/webview_pont.hpp"
#include "coquille/webview_systeme.hpp"
#include "wifi/jeton.hpp"

namespace korval::coquille {
namespace {

// Everything that can fail before the data folder is touched, prepared by
// initialiser_affichage for executer_coquille: a start that fails there writes
// nothing.
struct Preparation {
  webview::Bibliotheque bibliotheque;
  webview::ApiWebview api;
  std::unique_ptr<ServeurFenetre> serveur;
};
std::optional<Preparation> preparation;

// The window while its loop runs, for fermer_fenetre from any thread.
std::mutex verrou_fenetre;
const webview::ApiWebview* api_ouverte = nullptr;
webview_t fenetre_ouverte = nullptr;

void ouvrir(const webview::ApiWebview* api, webview_t vue) {
  std::lock_guard verrou(verrou_fenetre);
  api_ouverte = api;
  fenetre_ouverte = vue;
}

// The window as the configuration describes it; the C interface has no maximum
// size and no position, which the system chooses.
void configurer(const webview::ApiWebview& api, webview_t vue,
                const ConfigurationFenetre& fenetre) {
  api.titrer(vue, fenetre.titre.c_str());
  api.dimensionner(vue, fenetre.largeur, fenetre.hauteur, WEBVIEW_HINT_NONE);
  api.dimensionner(vue, fenetre.largeur_min, fenetre.hauteur_min, WEBVIEW_HINT_MIN);
  webview::habiller_fenetre(api.fenetre(vue));
}

// Runs the window's loop until the window closes; the page's calls still running
// then end before it returns, their answers dropped.
std::expected<void, std::string> executer_fenetre(const Preparation& prete, webview_t vue,
                                                  const commandes::TableCommandes& commandes,
                                                  const OptionsCoquille& options) {
  const auto jeton = wifi::generer_jeton();
  if (!jeton) return std::unexpected("pont des commandes impossible : " + jeton.error());
  std::unique_ptr<webview::Pilote> pilote;
  if (options.automatisation) {
    auto demarre = webview::Pilote::demarrer(prete.bibliotheque, prete.api, vue);
    if (!demarre) return std::unexpected(demarre.error());
    pilote = std::move(*demarre);
  }
  webview::PontWebview pont(prete.api, vue, commandes, *jeton);
  prete.api.naviguer(vue, adresse_fenetre(prete.serveur->port()).c_str());
  ouvrir(&prete.api, vue);
  prete.api.executer(vue);
  ouvrir(nullptr, nullptr);
  return {};
}

}  // namespace

std::expected<void, std::string> initialiser_affichage() {
  auto bibliotheque = webview::ouvrir_bibliotheque();
  if (!bibliotheque) return std::unexpected(bibliotheque.error());
  auto api = webview::resoudre_api(*bibliotheque);
  if (!api) return std::unexpected(api.error());
  if (auto moteur = webview::verifier_moteur(); !moteur) return moteur;
  auto serveur = ServeurFenetre::ouvrir(kPortFenetre);
  if (!serveur) return std::unexpected(serveur.error());
  preparation = Preparation{*bibliotheque, *api, std::move(*serveur)};
  return {};
}

void fermer_fenetre() {
  std::lock_guard verrou(verrou_fenetre);
  if (fenetre_ouverte == nullptr) return;
  api_ouverte->confier(
      fenetre_ouverte,
      [](webview_t vue, void* api) { static_cast<const webview::ApiWebview*>(api)->terminer(vue); },
      const_cast<webview::ApiWebview*>(api_ouverte));
}

std::expected<void, std::string> executer_coquille(const ConfigurationApplication& configuration,
                                                   const commandes::TableCommandes& commandes,
                                                   const OptionsCoquille& options) {
  if (!preparation) return std::unexpected(std::string("fenêtre non préparée"));
  const auto& api = preparation->api;
  webview_t vue = nullptr;
  {
    const webview::DossierVue dossier(configuration.dossier_donnees / "webview");
    vue = api.creer(0, nullptr);
  }
  if (vue == nullptr) return std::unexpected(std::string(webview::raison_creation_impossible()));
  configurer(api, vue, configuration.fenetre);
  auto execution = executer_fenetre(*preparation, vue, commandes, options);
  api.detruire(vue);
  preparation->serveur.reset();
  return execution;
}

}  // namespace korval::coquille
