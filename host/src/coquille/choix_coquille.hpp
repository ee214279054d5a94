// Which window backend the Linux application runs: GTK 3 with WebKitGTK by
// default, the webview library's when KORVAL_COQUILLE=webview. That library is
// built on GTK 4, which cannot share a process with GTK 3: it runs from an
// executable of its own, beside this one, started in this process's place.
#pragma once

#include <string>

namespace korval::coquille {

bool coquille_webview_choisie();

// Replaces the process with korval_domaris_pro_webview, found beside the running
// executable; returns only when that fails, with the French reason.
std::string remplacer_par_coquille_webview();

}  // namespace korval::coquille
