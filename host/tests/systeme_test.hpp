// What the tests need from the system, one implementation per platform: a fresh
// temporary folder, environment variables, "owner only" as the system expresses
// it, and a bare TCP client on 127.0.0.1.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace korval::tests {

// A new empty folder under the system's temporary folder.
std::filesystem::path creer_dossier_temporaire();

std::optional<std::string> lire_variable(const std::string& nom);
// Sets the variable, or removes it when there is no value.
void ecrire_variable(const std::string& nom, const std::optional<std::string>& valeur);

// The file or folder can be reached by its owner alone: mode 0600 / 0700 on POSIX
// systems, an access list granting the current user alone full access on Windows.
::testing::AssertionResult reserve_au_proprietaire(const std::filesystem::path& chemin);

// Puts in `dossier` a stand-in for the program that opens files and links, which
// writes what it was asked to open into `trace`; gives the PATH that finds it.
// Nothing on Windows, where cmd's "start" opens and no PATH entry replaces it.
std::optional<std::string> installer_ouvreur_temoin(const std::filesystem::path& dossier,
                                                    const std::filesystem::path& trace);

// Makes `lien` a symbolic link to `cible` (a folder link when `dossier`).
::testing::AssertionResult creer_lien_symbolique(const std::filesystem::path& cible,
                                                 const std::filesystem::path& lien, bool dossier);

// True in a Windows build running under Wine rather than Windows: the few tests
// that Wine cannot run the Windows way say so and why.
bool sous_wine();

// Why "owner only" is checked on Windows but not under Wine.
inline constexpr const char* kWineSansListeDAcces =
    "Wine ne garde pas la liste d'accès posée sur un fichier ou un dossier : il en montre une "
    "tirée des droits Unix. « Propriétaire seul » ne se vérifie que sous Windows.";

// A client socket; -1 when there is none.
using SocketClient = std::intptr_t;

// A socket connected to 127.0.0.1:port, its receive buffer set first when a size
// is given, or -1. Reading it gives up after 20 seconds. `depuis` is the loopback
// address it connects from (127.0.0.0/8), so that tests can play several devices.
SocketClient connecter_boucle(std::uint16_t port, int tampon_reception = 0,
                              const char* depuis = "127.0.0.1");
// Bytes sent or received, or a negative number; 0 received when the peer closed.
std::ptrdiff_t envoyer_brut(SocketClient socket, const char* octets, std::size_t taille);
std::ptrdiff_t recevoir_brut(SocketClient socket, char* tampon, std::size_t taille);
// True once there is something to read (or the peer closed) within the delay.
bool attendre_lisible(SocketClient socket, int millisecondes);
void regler_tampon_reception(SocketClient socket, int taille);
void fermer_client(SocketClient socket);

}  // namespace korval::tests
