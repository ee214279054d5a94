// The tests' system helpers on POSIX systems.
#include "systeme_test.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace korval::tests {

std::filesystem::path creer_dossier_temporaire() {
  // mkdtemp replaces the six X with unique characters and creates the folder in place with mode
  // 0700, so each call gets a new folder.
  std::string modele = (std::filesystem::temp_directory_path() / "korval-test-XXXXXX").string();
  return ::mkdtemp(modele.data());
}

std::optional<std::string> lire_variable(const std::string& nom) {
  const char* valeur = std::getenv(nom.c_str());
  return valeur ? std::optional<std::string>(valeur) : std::nullopt;
}

void ecrire_variable(const std::string& nom, const std::optional<std::string>& valeur) {
  // The third argument 1 lets setenv overwrite an existing value.
  valeur ? ::setenv(nom.c_str(), valeur->c_str(), 1) : ::unsetenv(nom.c_str());
}

::testing::AssertionResult reserve_au_proprietaire(const std::filesystem::path& chemin) {
  struct stat infos {};
  if (::stat(chemin.c_str(), &infos) != 0) return ::testing::AssertionFailure() << "absent";
  const unsigned attendu = S_ISDIR(infos.st_mode) ? 0700 : 0600;
  // The mask 07777 also keeps the setuid, setgid and sticky bits, so any of them makes the check
  // fail.
  const unsigned mode = infos.st_mode & 07777;
  if (mode == attendu) return ::testing::AssertionSuccess();
  // std::oct stays set on the stream, so both numbers print in octal: a file with mode 0644 gives
  // "mode 644, attendu 600".
  return ::testing::AssertionFailure() << "mode " << std::oct << mode << ", attendu " << attendu;
}

std::optional<std::string> installer_ouvreur_temoin(const std::filesystem::path& dossier,
                                                    const std::filesystem::path& trace) {
  const auto faux = dossier / "xdg-open";
  // The script writes its first argument to a .tmp file and then renames it onto trace, so a test
  // that polls trace never reads a half-written file.
  std::ofstream(faux) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << trace.string() << ".tmp\"\n"
                      << "mv \"" << trace.string() << ".tmp\" \"" << trace.string() << "\"\n";
  // owner_all gives mode 0700, which makes the script executable by its owner.
  std::filesystem::permissions(faux, std::filesystem::perms::owner_all);
  // The folder comes first in the PATH, so its xdg-open is found before any system one.
  return dossier.string() + ":/usr/bin:/bin";
}

::testing::AssertionResult creer_lien_symbolique(const std::filesystem::path& cible,
                                                 const std::filesystem::path& lien, bool dossier) {
  std::error_code erreur;
  dossier ? std::filesystem::create_directory_symlink(cible, lien, erreur)
          : std::filesystem::create_symlink(cible, lien, erreur);
  if (erreur) return ::testing::AssertionFailure() << erreur.message();
  return ::testing::AssertionSuccess();
}

bool sous_wine() { return false; }

SocketClient connecter_boucle(std::uint16_t port, int tampon_reception, const char* depuis) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The receive buffer is set before connecting because TCP settles its window size when the
  // connection opens.
  if (tampon_reception > 0) regler_tampon_reception(fd, tampon_reception);
  // Binding to the chosen loopback source with port 0 lets the system pick the local port, and the
  // server sees the connection coming from that address.
  sockaddr_in source{};
  source.sin_family = AF_INET;
  ::inet_pton(AF_INET, depuis, &source.sin_addr);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(port);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    ::close(fd);
    return -1;
  }
  // After 20 seconds with nothing to read, recv returns -1 instead of blocking.
  const timeval attente{.tv_sec = 20, .tv_usec = 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
  return fd;
}

std::ptrdiff_t envoyer_brut(SocketClient socket, const char* octets, std::size_t taille) {
  // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE.
  return ::send(static_cast<int>(socket), octets, taille, MSG_NOSIGNAL);
}

std::ptrdiff_t recevoir_brut(SocketClient socket, char* tampon, std::size_t taille) {
  return ::recv(static_cast<int>(socket), tampon, taille, 0);
}

bool attendre_lisible(SocketClient socket, int millisecondes) {
  pollfd attente{.fd = static_cast<int>(socket), .events = POLLIN, .revents = 0};
  // poll returns 0 on timeout and -1 on error, and a hang-up also counts as readable.
  return ::poll(&attente, 1, millisecondes) > 0;
}

void regler_tampon_reception(SocketClient socket, int taille) {
  ::setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
}

void fermer_client(SocketClient socket) { ::close(static_cast<int>(socket)); }

}  // namespace korval::tests
