// Starts korval_pilote_wifi as a child process and calls its commands through its
// standard input and output; the child can be killed at any moment.
#pragma once

#include <cstdio>
#include <expected>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "lancement.hpp"

namespace korval::wifi::charge {

class ProcessusPilote {
public:
  ProcessusPilote(const std::string& executable, const std::string& dossier_local)
      : lance_(lancer_pilote(executable, dossier_local)) {}
  ProcessusPilote(const ProcessusPilote&) = delete;
  ProcessusPilote& operator=(const ProcessusPilote&) = delete;
  ~ProcessusPilote() {
    tuer();
    std::fclose(lance_.vers_pilote);
    std::fclose(lance_.du_pilote);
  }

  // The command's result (a JSON text), or its error text.
  std::expected<nlohmann::json, std::string> appeler(
      const std::string& commande, const nlohmann::json& arguments = nlohmann::json::object()) {
    std::fprintf(lance_.vers_pilote, "%s\t%s\n", commande.c_str(), arguments.dump().c_str());
    std::fflush(lance_.vers_pilote);
    std::string texte;
    int c;
    while ((c = std::fgetc(lance_.du_pilote)) != EOF && c != '\n')
      texte.push_back(static_cast<char>(c));
    if (c == EOF) texte = "erreur\tpilote arrêté";
    if (texte.ends_with('\r')) texte.pop_back();  // a text-mode output ends lines with CR LF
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
    if (lance_.processus == -1) return;
    tuer_pilote(lance_.processus);
    lance_.processus = -1;
  }

private:
  PiloteLance lance_;
};

}  // namespace korval::wifi::charge
