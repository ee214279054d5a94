#include "coquille/webview_api.hpp"

namespace korval::coquille::webview {

std::expected<ApiWebview, std::string> resoudre_api(const Bibliotheque& bibliotheque) {
  ApiWebview api{};
  std::string erreur;
  const auto prendre = [&]<typename Fonction>(Fonction& fonction, const char* nom) {
    if (!erreur.empty()) return;
    auto trouvee = resoudre<Fonction>(bibliotheque, nom);
    if (trouvee)
      fonction = *trouvee;
    else
      erreur = trouvee.error();
  };
  prendre(api.creer, "webview_create");
  prendre(api.detruire, "webview_destroy");
  prendre(api.executer, "webview_run");
  prendre(api.terminer, "webview_terminate");
  prendre(api.confier, "webview_dispatch");
  prendre(api.fenetre, "webview_get_window");
  prendre(api.titrer, "webview_set_title");
  prendre(api.dimensionner, "webview_set_size");
  prendre(api.naviguer, "webview_navigate");
  prendre(api.initialiser, "webview_init");
  prendre(api.lier, "webview_bind");
  prendre(api.repondre, "webview_return");
  if (!erreur.empty()) return std::unexpected(erreur);
  return api;
}

}  // namespace korval::coquille::webview
