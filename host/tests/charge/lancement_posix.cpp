// Starting and killing the Wi-Fi pilot on POSIX systems.
#include "lancement.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

extern char** environ;

namespace korval::wifi::charge {

PiloteLance lancer_pilote(const std::string& executable, const std::string& dossier_local) {
  std::signal(SIGPIPE, SIG_IGN);  // writing to a killed pilot must fail, not end the test
  int entree[2], sortie[2];
  if (::pipe2(entree, O_CLOEXEC) != 0 || ::pipe2(sortie, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
  std::string programme = executable, dossier = dossier_local;
  char* arguments[] = {programme.data(), dossier.data(), nullptr};
  pid_t pid = -1;
  const int erreur = ::posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(entree[0]);
  ::close(sortie[1]);
  if (erreur != 0) throw std::runtime_error("posix_spawn");
  return {pid, ::fdopen(entree[1], "w"), ::fdopen(sortie[0], "r")};
}

void tuer_pilote(std::intptr_t processus) {
  ::kill(static_cast<pid_t>(processus), SIGKILL);
  int statut = 0;
  ::waitpid(static_cast<pid_t>(processus), &statut, 0);
}

}  // namespace korval::wifi::charge
