#include "commandes/pont_commandes.hpp"

#include <exception>
#include <nlohmann/json.hpp>

namespace korval::commandes {
namespace {

// A command that throws (memory exhausted by a huge file, say) is answered with
// an error like any other failure, and the bridge's thread goes on.
ResultatCommande executer_sans_exception(const TableCommandes& table, std::string_view message) {
  try {
    return executer_appel(table, message);
  } catch (const std::exception& erreur) {
    return std::unexpected("Échec inattendu de la commande : " + std::string(erreur.what()));
  }
}

}  // namespace

ResultatCommande executer_appel(const TableCommandes& table, std::string_view message) {
  const auto appel = nlohmann::json::parse(message, nullptr, false);
  if (!appel.is_object() || !appel.contains("commande") || !appel["commande"].is_string() ||
      !appel.contains("arguments") || !appel["arguments"].is_string())
    return std::unexpected(std::string("Appel de commande mal formé"));
  return table.executer(appel["commande"].get_ref<const std::string&>(),
                        appel["arguments"].get_ref<const std::string&>());
}

PontCommandes::PontCommandes(const TableCommandes& table) : table_(table) {
  fil_ = std::thread(&PontCommandes::servir, this);
}

PontCommandes::~PontCommandes() {
  {
    std::lock_guard verrou(verrou_);
    ferme_ = true;
  }
  signal_.notify_one();
  fil_.join();
}

void PontCommandes::recevoir(std::string message, Repondre repondre) {
  {
    std::lock_guard verrou(verrou_);
    appels_.push_back({std::move(message), std::move(repondre)});
  }
  signal_.notify_one();
}

void PontCommandes::servir() {
  for (;;) {
    Appel appel;
    {
      std::unique_lock verrou(verrou_);
      signal_.wait(verrou, [this] { return ferme_ || !appels_.empty(); });
      if (appels_.empty()) return;
      appel = std::move(appels_.front());
      appels_.pop_front();
    }
    appel.repondre(executer_sans_exception(table_, appel.message));
  }
}

}  // namespace korval::commandes
