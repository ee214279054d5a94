// Operating-system services used by the host. Everything that touches the OS goes
// through this header so that another platform only adds its own implementation file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korval::plateforme {

// Value of an environment variable; an empty value counts as unset.
std::optional<std::string> variable_environnement(const char* nom);

// The user's profile folder (USERPROFILE, else HOME), when known.
std::optional<std::filesystem::path> dossier_profil();

// The per-user local application data folder (LOCALAPPDATA; on POSIX systems
// then XDG_DATA_HOME, else ~/.local/share), when known.
std::optional<std::filesystem::path> dossier_donnees_locales();

// The system's temporary folder (POSIX: TMPDIR, else /tmp; Windows: TMP, else
// TEMP, else the profile's own).
std::filesystem::path dossier_temporaire();

// The system's own text for an error number (errno on POSIX systems, a Win32
// error code on Windows), in the user's language where the system has it.
std::string message_systeme(int code_erreur);

// Creates a folder and its missing parents; the error is the system's text.
std::expected<void, std::string> creer_dossiers(const std::filesystem::path& dossier);

// Creates a folder and its missing parents, then makes that folder reachable by
// its owner only (it holds secrets). The error is the system's text.
std::expected<void, std::string> creer_dossier_prive(const std::filesystem::path& dossier);

// Writes a whole file, replacing an existing one only once the new content is
// complete (written beside it, then renamed over it). The error is the system's text.
std::expected<void, std::string> ecrire_fichier(const std::filesystem::path& chemin,
                                                std::string_view contenu);

// The same, for a file that only its owner may read or write.
std::expected<void, std::string> ecrire_fichier_prive(const std::filesystem::path& chemin,
                                                      std::string_view contenu);

// Why a new file was not created: a file of that name exists, or the system refused.
struct RefusCreation {
  bool existe;
  std::string message;
};

// Writes a whole new file, never replacing one: written beside it, then moved to
// its name only when that name is still free.
std::expected<void, RefusCreation> creer_fichier(const std::filesystem::path& chemin,
                                                 std::string_view contenu);

// The machine's own name on the network, as the system gives it (no domain part).
std::optional<std::string> nom_machine();

// A whole file's bytes; the error is the system's text.
std::expected<std::string, std::string> lire_fichier(const std::filesystem::path& chemin);

// Fills the buffer from the system's cryptographic random generator.
std::expected<void, std::string> octets_aleatoires(std::span<std::byte> tampon);

// Unicode simple lower-case mapping of one code point.
char32_t minuscule_unicode(char32_t point);

// Opens a file or a link with the user's default program, in a detached process
// that is never waited for. The error is the system's text when it cannot start.
std::expected<void, std::string> ouvrir_avec_programme_par_defaut(const std::string& cible);

// Runs a task on a new thread with the given stack size and waits for it.
std::expected<void, std::string> executer_sur_fil(std::size_t taille_pile,
                                                  const std::function<void()>& tache);

// Why an exclusive lock was not taken: another process holds it, or the system refused.
struct RefusVerrou {
  bool deja_pris;
  std::string message;
};

// Exclusive, non-blocking lock on a file, held until the object is destroyed
// (or the process ends, whatever way it ends).
class VerrouExclusif {
public:
  static std::expected<VerrouExclusif, RefusVerrou> prendre(const std::filesystem::path& fichier);
  VerrouExclusif(VerrouExclusif&& autre) noexcept;
  VerrouExclusif& operator=(VerrouExclusif&&) = delete;
  VerrouExclusif(const VerrouExclusif&) = delete;
  ~VerrouExclusif();

private:
  // The system's file descriptor or handle.
  explicit VerrouExclusif(std::intptr_t poignee) : poignee_(poignee) {}
  std::intptr_t poignee_;
};

}  // namespace korval::plateforme
