// Starts korval_pilote_wifi as a child process and calls its commands through its
// standard input and output; the child can be killed at any moment.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <expected>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

extern char** environ;

namespace korval::wifi::charge {

class ProcessusPilote {
public:
  ProcessusPilote(const std::string& executable, const std::string& dossier_local) {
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
    const int erreur =
        ::posix_spawn(&pid_, programme.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(entree[0]);
    ::close(sortie[1]);
    if (erreur != 0) throw std::runtime_error("posix_spawn");
    vers_pilote_ = ::fdopen(entree[1], "w");
    du_pilote_ = ::fdopen(sortie[0], "r");
  }
  ProcessusPilote(const ProcessusPilote&) = delete;
  ProcessusPilote& operator=(const ProcessusPilote&) = delete;
  ~ProcessusPilote() {
    tuer();
    std::fclose(vers_pilote_);
    std::fclose(du_pilote_);
  }

  // The command's result (a JSON text), or its error text.
  std::expected<nlohmann::json, std::string> appeler(
      const std::string& commande, const nlohmann::json& arguments = nlohmann::json::object()) {
    std::fprintf(vers_pilote_, "%s\t%s\n", commande.c_str(), arguments.dump().c_str());
    std::fflush(vers_pilote_);
    char* ligne = nullptr;
    std::size_t taille = 0;
    const ssize_t lus = ::getline(&ligne, &taille, du_pilote_);
    std::string texte =
        lus > 0 ? std::string(ligne, static_cast<std::size_t>(lus) - 1) : "erreur\tpilote arrêté";
    std::free(ligne);
    const auto tab = texte.find('\t');
    if (texte.substr(0, tab) != "ok") return std::unexpected(texte.substr(tab + 1));
    return nlohmann::json::parse(texte.substr(tab + 1));
  }

  // A document result: the command returns a JSON text that holds JSON.
  nlohmann::json document(const std::string& commande,
                          const nlohmann::json& arguments = nlohmann::json::object()) {
    const auto resultat = appeler(commande, arguments);
    if (!resultat) throw std::runtime_error(commande + " : " + resultat.error());
    return nlohmann::json::parse(resultat->get<std::string>());
  }

  void tuer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int statut = 0;
    ::waitpid(pid_, &statut, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
  std::FILE* vers_pilote_ = nullptr;
  std::FILE* du_pilote_ = nullptr;
};

}  // namespace korval::wifi::charge
