#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace korval::commandes {

struct DemandeEnregistrement {
  std::string dossier_app;
  std::string nom_fichier;
  std::string contenu_base64;
  bool ouvrir_apres = false;
};

// Folder under which files are saved: the profile's "Documents", else the local
// application data folder itself, else the temporary folder.
std::filesystem::path dossier_base_documents();

// Decodes the content, writes it to <base>/<clean folder>/<clean file name>
// (replacing a file of that name) and returns the file's full path. Opening the
// file afterwards is started, never waited for, and its failure is ignored.
std::expected<std::string, std::string> enregistrer_fichier_local(
    const DemandeEnregistrement& demande);

}  // namespace korval::commandes
