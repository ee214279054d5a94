#include "wifi/serveur.hpp"

#include <atomic>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

#include "plateforme/reseau.hpp"
#include "wifi/ecoute.hpp"
#include "wifi/protocole.hpp"
#include "wifi/reponse.hpp"
#include "wifi/reserve_travailleurs.hpp"
#include "wifi/requete.hpp"
#include "wifi/routes.hpp"

namespace korval::wifi {
namespace {

using plateforme::Socket;
using Horloge = std::chrono::steady_clock;

// Reads the request's bytes until one deadline for the whole request.
class FluxConnexion : public FluxEntrant {
public:
  FluxConnexion(const Socket& connexion, plateforme::Echeance echeance)
      : connexion_(connexion), echeance_(echeance) {}
  std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
    return plateforme::recevoir(connexion_, tampon, taille, echeance_);
  }
  bool echeance_passee() const { return Horloge::now() >= echeance_; }

private:
  const Socket& connexion_;
  plateforme::Echeance echeance_;
};

// Head then body, both before the deadline; a peer that went away is not our concern.
void ecrire_reponse(const Socket& connexion, const Reponse& reponse,
                    plateforme::Echeance echeance) {
  if (plateforme::envoyer(connexion, tete_reponse(reponse), echeance))
    plateforme::envoyer(connexion, reponse.corps, echeance);
}

void servir_connexion(WifiRuntime& runtime, const Socket& connexion) {
  FluxConnexion flux(connexion, Horloge::now() + kDelaiLecture);
  const auto requete = lire_requete(flux);
  // A request still incomplete at the deadline gets no answer, even one whose
  // body would be cut.
  if (!requete || flux.echeance_passee()) return;
  const Reponse reponse = repondre(runtime, *requete);
  ecrire_reponse(connexion, reponse, Horloge::now() + kDelaiEcriture);
}

// Answered from the listener itself, so it must never wait on the peer: what the
// client already sent is read first (closing over unread bytes resets the
// connection, which can lose the answer), then the short answer goes into the
// empty send buffer at once.
void refuser_occupe(const Socket& connexion) {
  const auto maintenant = Horloge::now();
  char ignores[kTailleMorceau];
  for (int lectures = 0; lectures < 16; ++lectures)
    if (plateforme::recevoir(connexion, ignores, sizeof ignores, maintenant) <= 0) break;
  ecrire_reponse(connexion, reponse_erreur(503, kTexteServeurOccupe), maintenant);
}

// One of the kConnexionsMax places, held by a connection's thread and given back
// when it ends.
class Place {
public:
  static std::optional<Place> prendre(std::shared_ptr<WifiRuntime> runtime) {
    unsigned ouvertes = runtime->connexions.load();
    do {
      if (ouvertes >= kConnexionsMax) return std::nullopt;
    } while (!runtime->connexions.compare_exchange_weak(ouvertes, ouvertes + 1));
    return Place(std::move(runtime));
  }
  Place(Place&&) noexcept = default;
  Place& operator=(Place&&) = delete;
  ~Place() {
    if (runtime_) --runtime_->connexions;
  }
  WifiRuntime& runtime() const { return *runtime_; }

private:
  explicit Place(std::shared_ptr<WifiRuntime> runtime) : runtime_(std::move(runtime)) {}
  std::shared_ptr<WifiRuntime> runtime_;
};

void lancer_connexion(const std::shared_ptr<WifiRuntime>& runtime, ReserveTravailleurs& reserve,
                      Socket connexion) {
  auto place = Place::prendre(runtime);
  if (!place) return refuser_occupe(connexion);
  // Without a thread the connection is closed unanswered and its place given back
  // with the task; the listener goes on.
  reserve.confier([place = std::move(*place), connexion = std::move(connexion)] {
    servir_connexion(place.runtime(), connexion);
  });
}

void ecouter(std::shared_ptr<WifiRuntime> runtime, Socket ecoute, std::uint64_t generation) {
  const auto reserve = ReserveTravailleurs::creer();
  while (runtime->actif && runtime->generation == generation) {
    auto connexion = plateforme::accepter(ecoute);
    if (connexion)
      lancer_connexion(runtime, *reserve, std::move(*connexion));
    else if (connexion.error() == plateforme::EchecAcceptation::rien_en_attente)
      plateforme::attendre_connexion(ecoute, kAttenteInactive);
    else
      std::this_thread::sleep_for(kAttenteApresErreur);
  }
  reserve->fermer();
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
