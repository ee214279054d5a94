#include "wifi/serveur.hpp"

#include <system_error>
#include <thread>

#include "plateforme/reseau.hpp"
#include "wifi/ecoute.hpp"
#include "wifi/protocole.hpp"
#include "wifi/requete.hpp"
#include "wifi/routes.hpp"

namespace korval::wifi {
namespace {

using plateforme::Socket;

class FluxConnexion : public FluxEntrant {
public:
  explicit FluxConnexion(const Socket& connexion) : connexion_(connexion) {}
  std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
    return plateforme::recevoir(connexion_, tampon, taille);
  }

private:
  const Socket& connexion_;
};

void servir_connexion(const std::shared_ptr<WifiRuntime>& runtime, const Socket& connexion) {
  if (!plateforme::preparer_connexion(connexion, kDelaiConnexion)) return;
  FluxConnexion flux(connexion);
  const auto requete = lire_requete(flux);
  if (!requete) return;
  // Two writes, head then body; a peer that went away is not our concern.
  traiter_requete(*runtime, *requete, [&connexion](const Reponse& reponse) {
    if (plateforme::envoyer(connexion, tete_reponse(reponse)))
      plateforme::envoyer(connexion, reponse.corps);
  });
}

void lancer_connexion(const std::shared_ptr<WifiRuntime>& runtime, Socket connexion) {
  try {
    std::thread([runtime, connexion = std::move(connexion)] {
      servir_connexion(runtime, connexion);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to serve it: the connection is closed unanswered, the listener goes on.
  }
}

void ecouter(std::shared_ptr<WifiRuntime> runtime, Socket ecoute, std::uint64_t generation) {
  while (runtime->actif && runtime->generation == generation) {
    auto connexion = plateforme::accepter(ecoute);
    if (connexion) {
      lancer_connexion(runtime, std::move(*connexion));
      continue;
    }
    std::this_thread::sleep_for(connexion.error() == plateforme::EchecAcceptation::rien_en_attente
                                    ? kAttenteInactive
                                    : kAttenteApresErreur);
  }
}

// The first of the candidate ports that opens, else any free port.
std::expected<Socket, std::string> ouvrir_port(const std::string& adresse, std::uint16_t demande) {
  for (std::uint16_t port : ports_candidats(demande))
    if (auto ecoute = plateforme::ouvrir_ecoute(adresse, port)) return ecoute;
  auto libre = plateforme::ouvrir_ecoute(adresse, 0);
  if (!libre) return std::unexpected("Impossible d'ouvrir le port Wi-Fi local : " + libre.error());
  return libre;
}

}  // namespace

std::expected<nlohmann::json, std::string> demarrer(const std::shared_ptr<WifiRuntime>& runtime,
                                                    std::uint16_t port) {
  if (!runtime->actif) {
    auto ecoute = ouvrir_port(runtime->options().adresse_ecoute, port);
    if (!ecoute) return std::unexpected(ecoute.error());
    const auto reel = plateforme::port_local(*ecoute);
    if (!reel) return std::unexpected("Adresse locale indisponible : " + reel.error());
    if (auto mode = plateforme::rendre_non_bloquant(*ecoute); !mode)
      return std::unexpected("Configuration socket impossible : " + mode.error());
    const std::string ip = adresse_lan(runtime->options().cibles_lan);
    {
      std::lock_guard verrou(runtime->verrou);
      runtime->etat.ip = ip;
      runtime->etat.port = *reel;
    }
    const std::uint64_t generation = ++runtime->generation;
    runtime->actif = true;
    try {
      std::thread(ecouter, runtime, std::move(*ecoute), generation).detach();
    } catch (const std::system_error& erreur) {
      runtime->actif = false;
      return std::unexpected("Impossible d'ouvrir le port Wi-Fi local : " +
                             std::string(erreur.what()));
    }
  }
  std::lock_guard verrou(runtime->verrou);
  return etat_serveur(runtime->etat, runtime->actif, runtime->maintenant());
}

void arreter(WifiRuntime& runtime) { runtime.actif = false; }

}  // namespace korval::wifi
