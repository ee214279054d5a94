// The fixture of the tests that save files under the user's Documents folder.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "environnement_test.hpp"

namespace korval::tests {

// Every test gets its own profile, local data and temporary folders, and where the
// system allows it a stand-in for the default program that records what it was
// asked to open.
class FichierLocalTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto* nom : {"profil", "local", "tmp", "bin"})
      std::filesystem::create_directory(racine_.chemin() / nom);
    env_.definir("USERPROFILE", (racine_.chemin() / "profil").string());
    env_.definir("HOME", (racine_.chemin() / "profil").string());
    env_.definir("LOCALAPPDATA", (racine_.chemin() / "local").string());
    env_.definir("XDG_DATA_HOME", std::nullopt);
    env_.definir("TMPDIR", (racine_.chemin() / "tmp").string());
    env_.definir("TMP", (racine_.chemin() / "tmp").string());
    env_.definir("TEMP", (racine_.chemin() / "tmp").string());
    if (auto chemins = installer_ouvreur_temoin(racine_.chemin() / "bin", ouvert()))
      env_.definir("PATH", *chemins);
  }

  std::filesystem::path ouvert() const { return racine_.chemin() / "ouvert.txt"; }
  std::filesystem::path documents() const { return racine_.chemin() / "profil" / "Documents"; }

  // The opener runs on its own; wait a little for its trace.
  std::optional<std::string> attendre_ouverture() const {
    for (int essai = 0; essai < 200; ++essai) {
      if (std::filesystem::exists(ouvert())) return tests::lire_fichier(ouvert());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  DossierTemporaire racine_;
  Environnement env_;
};

}  // namespace korval::tests
