#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "coquille/choix_coquille.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::coquille {

bool coquille_webview_choisie() {
  return plateforme::variable_environnement("KORVAL_COQUILLE") == "webview";
}

std::string remplacer_par_coquille_webview() {
  std::error_code erreur;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  if (erreur) return "exécutable courant introuvable : " + erreur.message();
  const auto remplacant = executable.parent_path() / "korval_domaris_pro_webview";
  char* const arguments[] = {const_cast<char*>(remplacant.c_str()), nullptr};
  ::execv(remplacant.c_str(), arguments);
  return "la fenêtre de la bibliothèque webview (" + remplacant.string() +
         ") ne démarre pas : " + plateforme::message_systeme(errno);
}

}  // namespace korval::coquille
