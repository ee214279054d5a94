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

// Answered at once, never waiting on the peer: what the client already sent is
// read first (closing over unread bytes resets the connection, which can lose the
// answer), then the short answer goes into the empty send buffer at once.
void refuser(const Socket& connexion, const Reponse& reponse) {
  const auto maintenant = Horloge::now();
  char ignores[kTailleMorceau];
  for (int lectures = 0; lectures < 16; ++lectures)
    if (plateforme::recevoir(connexion, ignores, sizeof ignores, maintenant) <= 0) break;
  ecrire_reponse(connexion, reponse, maintenant);
}

// The head within its own short deadline, then the checks that need no body, then
// the body the route wants (its bytes reserved first) within the request's deadline.
std::optional<Reponse> traiter_connexion(WifiRuntime& runtime, const Socket& connexion,
                                         std::string adresse) {
  const auto debut = Horloge::now();
  FluxConnexion flux_tete(connexion, debut + kDelaiTete);
  auto requete = lire_tete(flux_tete);
  if (!requete || flux_tete.echeance_passee()) return std::nullopt;
  requete->adresse = std::move(adresse);
  if (auto refus = refus_avant_corps(runtime, *requete)) return refus;
  requete->longueur = corps_lu(*requete);
  if (requete->corps.size() > requete->longueur) requete->corps.resize(requete->longueur);
  const auto reservation = runtime.places.reserver(requete->longueur);
  if (!reservation) return reponse_erreur(503, kTexteServeurOccupe);
  FluxConnexion flux_corps(connexion, debut + kDelaiLecture);
  lire_corps(flux_corps, *requete);
  // A request still incomplete at the deadline gets no answer, even one whose
  // body would be cut.
  if (flux_corps.echeance_passee()) return std::nullopt;
  return repondre(runtime, *requete);
}

void servir_connexion(WifiRuntime& runtime, const Socket& connexion, std::string adresse) {
  const auto reponse = traiter_connexion(runtime, connexion, std::move(adresse));
  if (!reponse) return;
  if (reponse->code == 413 || reponse->code == 503 || reponse->code == 400)
    refuser(connexion, *reponse);
  else
    ecrire_reponse(connexion, *reponse, Horloge::now() + kDelaiEcriture);
}

void lancer_connexion(const std::shared_ptr<WifiRuntime>& runtime, ReserveTravailleurs& reserve,
                      Socket connexion) {
  std::string adresse = plateforme::adresse_distante(connexion);
  auto place = runtime->places.prendre(adresse);
  if (!place) return refuser(connexion, reponse_erreur(503, place.error()));
  // Without a thread the connection is closed unanswered and its place given back
  // with the task; the listener goes on.
  reserve.confier([runtime, place = std::move(*place), connexion = std::move(connexion),
                   adresse = std::move(adresse)]() mutable {
    servir_connexion(*runtime, connexion, std::move(adresse));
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
