// Linux side of the webview library's backend: libwebview-x64.so (GTK 4 and
// WebKitGTK 6.0), the display, and WebKitGTK's data folders, which its default
// network session takes from the XDG variables.
#include <dlfcn.h>

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "coquille/webview_systeme.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::coquille::webview {
namespace {

constexpr const char* kNomBibliotheque = "libwebview-x64.so";

std::filesystem::path dossier_executable() {
  std::error_code erreur;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::filesystem::path() : executable.parent_path();
}

void definir(const char* nom, const std::optional<std::string>& valeur) {
  if (valeur)
    ::setenv(nom, valeur->c_str(), 1);
  else
    ::unsetenv(nom);
}

}  // namespace

std::expected<Bibliotheque, std::string> ouvrir_bibliotheque() {
  std::vector<std::filesystem::path> dossiers{dossier_executable()};
  if (auto choisi = plateforme::variable_environnement("KORVAL_WEBVIEW_BIBLIOTHEQUE"))
    dossiers.emplace_back(*choisi);
  for (const auto& dossier : dossiers) {
    const auto chemin = dossier / kNomBibliotheque;
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) continue;
    void* poignee = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (poignee == nullptr)
      return std::unexpected("la bibliothèque de fenêtre " + chemin.string() +
                             " ne se charge pas (il lui faut GTK 4 et WebKitGTK 6.0, paquet "
                             "libwebkitgtk-6.0-4) : " +
                             ::dlerror());
    return Bibliotheque{poignee, chemin.string()};
  }
  return std::unexpected(std::string("la bibliothèque de fenêtre ") + kNomBibliotheque +
                         " est introuvable, ni à côté du programme (" + dossiers.front().string() +
                         ") ni dans le dossier que nomme KORVAL_WEBVIEW_BIBLIOTHEQUE");
}

void* symbole(const Bibliotheque& bibliotheque, const char* nom) {
  return ::dlsym(bibliotheque.poignee, nom);
}

std::expected<void, std::string> verifier_moteur() {
  if (!plateforme::variable_environnement("DISPLAY") &&
      !plateforme::variable_environnement("WAYLAND_DISPLAY"))
    return std::unexpected(
        std::string("aucun affichage graphique accessible (ni X11 ni Wayland) : impossible "
                    "d'ouvrir la fenêtre"));
  return {};
}

std::string_view raison_creation_impossible() {
  return "GTK 4 et WebKitGTK 6.0 n'ont pas pu ouvrir la fenêtre (affichage refusé ou moteur web "
         "inutilisable)";
}

DossierVue::DossierVue(const std::filesystem::path& dossier) {
  // Made beforehand: the graphics driver keeps its shader cache there too, and
  // creates only the last folder of the path.
  (void)plateforme::creer_dossiers(dossier / "cache");
  for (const auto& [nom, valeur] : {std::pair{"XDG_DATA_HOME", dossier.string()},
                                    std::pair{"XDG_CACHE_HOME", (dossier / "cache").string()}}) {
    anciennes_.emplace_back(nom, plateforme::variable_environnement(nom));
    definir(nom, valeur);
  }
}

DossierVue::~DossierVue() {
  for (const auto& [nom, valeur] : anciennes_) definir(nom, valeur);
}

void habiller_fenetre(void*) {}

void montrer_echec(const std::string&) {}

}  // namespace korval::coquille::webview
