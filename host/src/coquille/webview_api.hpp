// The webview library's functions that the backend calls, taken by name from the
// library loaded at run time.
#pragma once

#include <expected>
#include <string>

#include "coquille/webview_c.hpp"
#include "coquille/webview_systeme.hpp"

namespace korval::coquille::webview {

struct ApiWebview {
  decltype(&webview_create) creer;
  decltype(&webview_destroy) detruire;
  decltype(&webview_run) executer;
  decltype(&webview_terminate) terminer;
  decltype(&webview_dispatch) confier;
  decltype(&webview_get_window) fenetre;
  decltype(&webview_set_title) titrer;
  decltype(&webview_set_size) dimensionner;
  decltype(&webview_navigate) naviguer;
  decltype(&webview_init) initialiser;
  decltype(&webview_bind) lier;
  decltype(&webview_return) repondre;
};

// Every function above; a library without one of them is refused, the French
// error naming the function.
std::expected<ApiWebview, std::string> resoudre_api(const Bibliotheque& bibliotheque);

// One function by name, with the type of its declaration; the same refusal.
template <typename Fonction>
std::expected<Fonction, std::string> resoudre(const Bibliotheque& bibliotheque, const char* nom) {
  void* adresse = symbole(bibliotheque, nom);
  if (adresse == nullptr)
    return std::unexpected("la bibliothèque de fenêtre " + bibliotheque.chemin +
                           " n'a pas la fonction " + nom +
                           " : ce n'est pas la version livrée avec l'application");
  return reinterpret_cast<Fonction>(adresse);
}

}  // namespace korval::coquille::webview
