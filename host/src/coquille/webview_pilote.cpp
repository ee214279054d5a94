#include "coquille/webview_pilote.hpp"

#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace korval::coquille::webview {
namespace {

using Etat = Pilote::Etat;

struct Script {
  std::shared_ptr<Etat> etat;
  std::string source;
};

// On a thread of its own, until standard input ends: each script goes to the
// window's thread, where the library may be used.
void lire_scripts(std::shared_ptr<Etat> etat) {
  for (std::string ligne; std::getline(std::cin, ligne);) {
    const auto source = nlohmann::json::parse(ligne, nullptr, false);
    if (!source.is_string()) continue;
    std::lock_guard verrou(etat->verrou);
    if (!etat->ouvert) return;
    etat->api.confier(
        etat->vue,
        [](webview_t vue, void* donnees) {
          const std::unique_ptr<Script> script(static_cast<Script*>(donnees));
          script->etat->evaluer(vue, script->source.c_str());
        },
        new Script{etat, source.get<std::string>()});
  }
}

// The page's answer: [texte], written as one line.
void retour(const char* id, const char* requete, void* donnees) {
  const auto& etat = *static_cast<const Etat*>(donnees);
  const auto arguments = nlohmann::json::parse(requete, nullptr, false);
  if (arguments.is_array() && arguments.size() == 1 && arguments[0].is_string())
    std::cout << arguments[0].get_ref<const std::string&>() << std::endl;
  etat.api.repondre(etat.vue, id, 0, "null");
}

}  // namespace

std::expected<std::unique_ptr<Pilote>, std::string> Pilote::demarrer(
    const Bibliotheque& bibliotheque, const ApiWebview& api, webview_t vue) {
  const auto evaluer = resoudre<decltype(&webview_eval)>(bibliotheque, "webview_eval");
  if (!evaluer) return std::unexpected(evaluer.error());
  auto etat = std::make_shared<Etat>(api, *evaluer, vue);
  api.lier(vue, "korvalPiloteRetour", retour, etat.get());
  // Left to end with the process: it waits on standard input, which a test may
  // keep open after the window has closed.
  std::thread(lire_scripts, etat).detach();
  return std::unique_ptr<Pilote>(new Pilote(std::move(etat)));
}

Pilote::~Pilote() {
  std::lock_guard verrou(etat_->verrou);
  etat_->ouvert = false;
}

}  // namespace korval::coquille::webview
