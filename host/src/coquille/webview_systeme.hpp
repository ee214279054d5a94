// What the webview library's backend asks of the operating system, one
// implementation per system (webview_systeme_posix.cpp, webview_systeme_windows.cpp).
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korval::coquille::webview {

// The webview library, loaded for the rest of the process.
struct Bibliotheque {
  void* poignee;
  std::string chemin;  // UTF-8, for messages
};

// Windows: libwebview.dll beside the executable. Linux: libwebview-x64.so beside
// the executable, else in the folder named by KORVAL_WEBVIEW_BIBLIOTHEQUE. The
// French error names the file and why it did not load.
std::expected<Bibliotheque, std::string> ouvrir_bibliotheque();

// The library's function of that name; null when it has none.
void* symbole(const Bibliotheque& bibliotheque, const char* nom);

// What the web view needs before a window can open, checked before anything is
// written: Windows: the WebView2 run time; Linux: a graphical display.
std::expected<void, std::string> verifier_moteur();

// Why webview_create gave no window although verifier_moteur found what it needs.
std::string_view raison_creation_impossible();

// Points the web view that webview_create is about to make at `dossier` for its
// data (IndexedDB, web storage, cache). Windows: WEBVIEW2_USER_DATA_FOLDER.
// Linux: XDG_DATA_HOME and XDG_CACHE_HOME, given back their values when this
// goes, so that the programs the host starts (xdg-open) keep the user's own.
class DossierVue {
public:
  explicit DossierVue(const std::filesystem::path& dossier);
  ~DossierVue();
  DossierVue(const DossierVue&) = delete;
  DossierVue& operator=(const DossierVue&) = delete;

private:
  std::vector<std::pair<const char*, std::optional<std::string>>> anciennes_;  // name, former value
};

// What the C interface cannot give the window (`fenetre` is webview_get_window's).
// Windows: the program's icon, and maximised when the screen's work area cannot
// hold it. Linux: nothing.
void habiller_fenetre(void* fenetre);

// The start failure's line, already on the error output, shown where the user
// sees it. Windows, whose program has no console: a message box, unless the
// variable KORVAL_SANS_DIALOGUE is set (tests). Linux: nothing more.
void montrer_echec(const std::string& ligne);

}  // namespace korval::coquille::webview
