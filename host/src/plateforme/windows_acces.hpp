// Inside the Windows platform layer: "owner only" as an access-control list that
// grants the current user alone full access, protected from what the parent
// folder would pass down.
#pragma once

#include <windows.h>

#include <expected>
#include <filesystem>
#include <string>

namespace korval::plateforme::windows {

class AccesProprietaire {
public:
  static std::expected<AccesProprietaire, std::string> creer();
  AccesProprietaire(AccesProprietaire&& autre) noexcept;
  AccesProprietaire& operator=(AccesProprietaire&&) = delete;
  AccesProprietaire(const AccesProprietaire&) = delete;
  ~AccesProprietaire();

  // For CreateFileW / CreateDirectoryW: the object is owner-only from its creation.
  SECURITY_ATTRIBUTES* attributs() { return &attributs_; }

  // Replaces the access list of an existing file or folder.
  std::expected<void, std::string> appliquer(const std::filesystem::path& chemin) const;

private:
  explicit AccesProprietaire(PSECURITY_DESCRIPTOR descripteur);
  PSECURITY_DESCRIPTOR descripteur_;
  SECURITY_ATTRIBUTES attributs_;
};

}  // namespace korval::plateforme::windows
