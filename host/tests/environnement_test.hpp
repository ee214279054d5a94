// Test helpers: a fresh temporary folder, and environment variables set for the
// duration of one test and restored afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace korval::tests {

class DossierTemporaire {
public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "korval-test-XXXXXX").string();
    chemin_ = ::mkdtemp(modele.data());
  }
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
    for (const auto& [nom, valeur] : sauvegarde_)
      valeur ? ::setenv(nom.c_str(), valeur->c_str(), 1) : ::unsetenv(nom.c_str());
  }
  void definir(const std::string& nom, const std::optional<std::string>& valeur) {
    if (!sauvegarde_.contains(nom)) {
      const char* avant = std::getenv(nom.c_str());
      sauvegarde_[nom] = avant ? std::optional<std::string>(avant) : std::nullopt;
    }
    valeur ? ::setenv(nom.c_str(), valeur->c_str(), 1) : ::unsetenv(nom.c_str());
  }

private:
  std::map<std::string, std::optional<std::string>> sauvegarde_;
};

inline std::string lire_fichier(const std::filesystem::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

}  // namespace korval::tests
