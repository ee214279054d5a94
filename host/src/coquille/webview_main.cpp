// KORVAL Domaris Pro in the webview library's window: the Windows program, and
// on Linux the executable that korval_domaris_pro starts in its place when
// KORVAL_COQUILLE=webview.
#include "coquille/webview_systeme.hpp"
#include "demarrage.hpp"

int main() { return korval::demarrer_application({}, korval::coquille::webview::montrer_echec); }
