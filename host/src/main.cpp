// KORVAL Domaris Pro: one window showing the embedded web interface.
#include "coquille/choix_coquille.hpp"
#include "demarrage.hpp"

int main() {
  if (korval::coquille::coquille_webview_choisie())
    return korval::echec_demarrage(korval::coquille::remplacer_par_coquille_webview());
  return korval::demarrer_application({});
}
