#include "coquille/webview_pont.hpp"

#include <nlohmann/json.hpp>
#include <string_view>

#include "wifi/reponse.hpp"
#include "wifi/texte.hpp"

namespace korval::coquille::webview {
namespace {

using Fenetre = PontWebview::Fenetre;

// A result on its way from the bridge's thread to the window's.
struct Reponse {
  std::shared_ptr<Fenetre> fenetre;
  std::string id;
  int statut;          // 0 resolves the page's promise, 1 rejects it
  std::string valeur;  // the JSON text of the result's or error's text
};

Reponse reponse(std::shared_ptr<Fenetre> fenetre, std::string id,
                const commandes::ResultatCommande& resultat) {
  return {std::move(fenetre), std::move(id), resultat ? 0 : 1,
          wifi::texte_json(resultat ? *resultat : resultat.error())};
}

// On the window's thread.
void rendre(const Reponse& reponse) {
  reponse.fenetre->api.repondre(reponse.fenetre->vue, reponse.id.c_str(), reponse.statut,
                                reponse.valeur.c_str());
}

// On the bridge's thread: the answer travels to the window's thread, unless the
// window's loop has ended (nothing would run it any more).
void differer(Reponse&& a_rendre) {
  const auto fenetre = a_rendre.fenetre;
  std::lock_guard verrou(fenetre->verrou);
  if (!fenetre->ouverte) return;
  fenetre->api.confier(
      fenetre->vue,
      [](webview_t, void* donnees) {
        const std::unique_ptr<Reponse> reponse(static_cast<Reponse*>(donnees));
        rendre(*reponse);
      },
      new Reponse(std::move(a_rendre)));
}

// The name webview_bind gives the host's function in the page (kScriptPont's
// `window.korvalPont`).
constexpr const char* kFonctionPont = "korvalPont";

// Injected into every page: takes the bound function away from the page's global
// object at once, and defines korvalInvoquer over it, which cannot be replaced and
// keeps the function and the token in its closure. A rejection's reason (the
// command's French text) becomes an Error, as on the GTK backend.
constexpr std::string_view kScriptPont = R"JS((() => {
  const appeler = window.korvalPont;
  delete window.korvalPont;
  if (typeof appeler !== 'function') return;
  const jeton = '@JETON@';
  Object.defineProperty(window, 'korvalInvoquer', {
    value: (commande, argumentsJson) =>
      appeler(jeton, JSON.stringify({ commande: commande, arguments: argumentsJson })).then(
        (valeur) => valeur,
        (erreur) => {
          throw new Error(typeof erreur === 'string' ? erreur : String(erreur));
        },
      ),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();)JS";

std::string script_pont(const std::string& jeton) {
  std::string script(kScriptPont);
  const std::string_view marque = "@JETON@";
  script.replace(script.find(marque), marque.size(), jeton);
  return script;
}

}  // namespace

PontWebview::PontWebview(const ApiWebview& api, webview_t vue,
                         const commandes::TableCommandes& commandes, std::string jeton)
    : fenetre_(std::make_shared<Fenetre>(api, vue, std::move(jeton))), pont_(commandes) {
  api.lier(vue, kFonctionPont, recevoir, this);
  api.initialiser(vue, script_pont(fenetre_->jeton).c_str());
}

// A call from the page, on the window's thread: [jeton, message] as a JSON array,
// the message being {"commande", "arguments"} as PontCommandes reads it.
void PontWebview::recevoir(const char* id, const char* requete, void* donnees) {
  auto& pont = *static_cast<PontWebview*>(donnees);
  const auto appel = nlohmann::json::parse(requete, nullptr, false);
  if (!appel.is_array() || appel.size() != 2 || !appel[0].is_string() || !appel[1].is_string())
    return rendre(
        reponse(pont.fenetre_, id, std::unexpected(std::string("Appel de commande mal formé"))));
  if (!wifi::egal_temps_constant(appel[0].get_ref<const std::string&>(), pont.fenetre_->jeton))
    return rendre(reponse(
        pont.fenetre_, id,
        std::unexpected(std::string("Commande refusée : page extérieure à l'application"))));
  pont.pont_.recevoir(appel[1].get<std::string>(), [fenetre = pont.fenetre_, id = std::string(id)](
                                                       commandes::ResultatCommande resultat) {
    differer(reponse(fenetre, id, resultat));
  });
}

PontWebview::~PontWebview() {
  std::lock_guard verrou(fenetre_->verrou);
  fenetre_->ouverte = false;
}

}  // namespace korval::coquille::webview
