#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace korval::commandes {

// The application's own folder under Documents: the page cannot choose another.
inline constexpr std::string_view kDossierApplication = "KORVAL Domaris Pro";

inline constexpr std::string_view kRefusType =
    "Type de fichier refusé : seuls les fichiers .pdf, .csv et .json peuvent être enregistrés.";

struct DemandeEnregistrement {
  std::string nom_fichier;
  std::string contenu_base64;
  bool ouvrir_apres = false;
};

// Folder under which files are saved: the profile's "Documents", else the local
// application data folder itself, else the temporary folder.
std::filesystem::path dossier_base_documents();

// Decodes the content and writes it as a new file in <base>/<application folder>,
// under the clean file name, or "name (2).ext", "name (3).ext"… when that name is
// taken: a saved file never replaces another. Only PDF, CSV and JSON files are
// written, and only PDF and CSV files are opened afterwards (started, never waited
// for, a failure ignored): nothing the page saves can be a program that runs.
// Returns the file's full path.
std::expected<std::string, std::string> enregistrer_fichier_local(
    const DemandeEnregistrement& demande);

}  // namespace korval::commandes
