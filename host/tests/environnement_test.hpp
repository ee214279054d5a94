// Test helpers: a fresh temporary folder, and environment variables set for the
// duration of one test and restored afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "systeme_test.hpp"

namespace korval::tests {

class DossierTemporaire {
public:
  DossierTemporaire() : chemin_(creer_dossier_temporaire()) {}
  ~DossierTemporaire() {
    std::error_code ignoree;
    std::filesystem::remove_all(chemin_, ignoree);
  }
  const std::filesystem::path& chemin() const { return chemin_; }

private:
  std::filesystem::path chemin_;
};

class Environnement {
public:
  ~Environnement() {
    for (const auto& [nom, valeur] : sauvegarde_) ecrire_variable(nom, valeur);
  }
  void definir(const std::string& nom, const std::optional<std::string>& valeur) {
    if (!sauvegarde_.contains(nom)) sauvegarde_[nom] = lire_variable(nom);
    ecrire_variable(nom, valeur);
  }

private:
  std::map<std::string, std::optional<std::string>> sauvegarde_;
};

inline std::string lire_fichier(const std::filesystem::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

}  // namespace korval::tests
