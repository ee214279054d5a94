#include "commandes/commandes_natives.hpp"

#include "commandes/fichier_local.hpp"
#include "commandes/lien_externe.hpp"

namespace korval::commandes {

void enregistrer_commandes_fichiers(TableCommandes& table) {
  (void)table.enregistrer(
      "enregistrer_fichier_local",
      {{"nomFichier", TypeArgument::texte},
       {"contenuBase64", TypeArgument::texte},
       {"ouvrirApres", TypeArgument::booleen}},
      [](const nlohmann::json& arguments) -> std::expected<nlohmann::json, std::string> {
        auto chemin = enregistrer_fichier_local({
            .nom_fichier = arguments["nomFichier"].get<std::string>(),
            .contenu_base64 = arguments["contenuBase64"].get<std::string>(),
            .ouvrir_apres = arguments["ouvrirApres"].get<bool>(),
        });
        if (!chemin) return std::unexpected(chemin.error());
        return nlohmann::json(*chemin);
      });

  (void)table.enregistrer(
      "ouvrir_url_externe", {{"url", TypeArgument::texte}},
      [](const nlohmann::json& arguments) -> std::expected<nlohmann::json, std::string> {
        auto ouvert = ouvrir_url_externe(arguments["url"].get<std::string>());
        if (!ouvert) return std::unexpected(ouvert.error());
        return nlohmann::json(nullptr);
      });
}

void enregistrer_commande_fenetre(TableCommandes& table, std::function<void()> fermer) {
  (void)table.enregistrer(
      "fermer_fenetre", {},
      [fermer = std::move(fermer)](const nlohmann::json&) -> std::expected<nlohmann::json, std::string> {
        fermer();
        return nlohmann::json(nullptr);
      });
}

}  // namespace korval::commandes
