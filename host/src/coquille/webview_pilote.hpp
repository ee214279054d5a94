// Lets the real-window tests drive the page on the webview library's backend, in
// the test executable only (OptionsCoquille::automatisation): WebKitWebDriver
// cannot drive a window that the library made. Each line of standard input is a
// JSON text holding a script, run in the page as it is; the page answers with
// window.korvalPiloteRetour(texte), each text written as one line on standard
// output.
#pragma once

#include <expected>
#include <memory>
#include <mutex>
#include <string>

#include "coquille/webview_api.hpp"

namespace korval::coquille::webview {

class Pilote {
public:
  // Binds korvalPiloteRetour (before the bridge's script is injected, so that the
  // page sees both) and starts reading standard input.
  static std::expected<std::unique_ptr<Pilote>, std::string> demarrer(
      const Bibliotheque& bibliotheque, const ApiWebview& api, webview_t vue);
  // No script reaches the page any more once the window's loop has ended.
  ~Pilote();
  Pilote(const Pilote&) = delete;
  Pilote& operator=(const Pilote&) = delete;

  struct Etat {
    const ApiWebview& api;
    decltype(&webview_eval) evaluer;
    webview_t vue;
    std::mutex verrou;
    bool ouvert = true;
  };

private:
  explicit Pilote(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}
  std::shared_ptr<Etat> etat_;
};

}  // namespace korval::coquille::webview
