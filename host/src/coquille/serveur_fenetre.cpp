#include "coquille/serveur_fenetre.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "coquille/reponse_fenetre.hpp"
#include "plateforme/reseau.hpp"
#include "wifi/requete.hpp"
#include "wifi/reserve_travailleurs.hpp"
#include "wifi/serveur.hpp"

namespace korval::coquille {

using Horloge = std::chrono::steady_clock;

// Shared by the listener and the connections it hands to its threads.
struct ServeurFenetre::Etat {
  // A local program opening connections without end makes the listener wait
  // for a place, never start threads without bound.
  static constexpr unsigned kConnexionsMax = 32;

  std::uint16_t port = 0;
  std::atomic<bool> actif{true};
  std::mutex verrou;
  std::condition_variable place_rendue;
  unsigned en_cours = 0;
};

namespace {

using Etat = ServeurFenetre::Etat;

// One connection's place, given back when the task that holds it goes, run or not.
class Place {
public:
  explicit Place(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {
    std::lock_guard verrou(etat_->verrou);
    ++etat_->en_cours;
  }
  Place(Place&& autre) noexcept = default;
  ~Place() {
    if (!etat_) return;
    {
      std::lock_guard verrou(etat_->verrou);
      --etat_->en_cours;
    }
    etat_->place_rendue.notify_one();
  }

private:
  std::shared_ptr<Etat> etat_;
};

class FluxConnexion : public wifi::FluxEntrant {
public:
  FluxConnexion(const plateforme::Socket& connexion, plateforme::Echeance echeance)
      : connexion_(connexion), echeance_(echeance) {}
  std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
    return plateforme::recevoir(connexion_, tampon, taille, echeance_);
  }

private:
  const plateforme::Socket& connexion_;
  plateforme::Echeance echeance_;
};

// One request, one answer, then the connection closes: the head must arrive and
// the answer leave within the Wi-Fi server's own deadlines.
void servir(const plateforme::Socket& connexion, std::uint16_t port) {
  FluxConnexion flux(connexion, Horloge::now() + wifi::kDelaiTete);
  const auto requete = wifi::lire_tete(flux);
  if (!requete) return;
  const auto reponse = reponse_fenetre(*requete, port);
  const auto echeance = Horloge::now() + wifi::kDelaiEcriture;
  if (plateforme::envoyer(connexion, wifi::tete_reponse(reponse), echeance) &&
      requete->methode != "HEAD")
    plateforme::envoyer(connexion, reponse.corps, echeance);
}

void ecouter(std::shared_ptr<Etat> etat, plateforme::Socket ecoute) {
  const auto reserve = wifi::ReserveTravailleurs::creer();
  while (etat->actif) {
    {
      std::unique_lock verrou(etat->verrou);
      etat->place_rendue.wait(
          verrou, [&] { return !etat->actif || etat->en_cours < Etat::kConnexionsMax; });
    }
    auto connexion = plateforme::accepter(ecoute);
    if (connexion) {
      reserve->confier([etat, place = Place(etat), connexion = std::move(*connexion)] {
        servir(connexion, etat->port);
      });
    } else if (connexion.error() == plateforme::EchecAcceptation::rien_en_attente) {
      plateforme::attendre_connexion(ecoute, wifi::kAttenteInactive);
    } else {
      std::this_thread::sleep_for(wifi::kAttenteApresErreur);
    }
  }
  reserve->fermer();
}

// The usual cause is the application itself, already open: its second start meets
// the port before the data folder's lock.
std::string refus_port(std::uint16_t port, const std::string& raison) {
  return "le port " + std::to_string(port) +
         " de 127.0.0.1, où la fenêtre trouve l'interface et ses données, ne peut pas être "
         "ouvert (" +
         raison +
         ") : si KORVAL Domaris Pro est déjà ouvert, utilisez sa fenêtre ; sinon, fermez le "
         "programme qui occupe ce port, puis relancez l'application";
}

}  // namespace

std::string adresse_fenetre(std::uint16_t port) {
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::expected<std::unique_ptr<ServeurFenetre>, std::string> ServeurFenetre::ouvrir(
    std::uint16_t port) {
  auto ecoute = plateforme::ouvrir_ecoute("127.0.0.1", port);
  if (!ecoute) return std::unexpected(refus_port(port, ecoute.error()));
  const auto reel = plateforme::port_local(*ecoute);
  if (!reel) return std::unexpected(refus_port(port, reel.error()));
  if (auto mode = plateforme::rendre_non_bloquant(*ecoute); !mode)
    return std::unexpected(refus_port(port, mode.error()));
  auto etat = std::make_shared<Etat>();
  etat->port = *reel;
  try {
    std::thread fil(ecouter, etat, std::move(*ecoute));
    return std::unique_ptr<ServeurFenetre>(new ServeurFenetre(etat, *reel, std::move(fil)));
  } catch (const std::system_error& erreur) {
    return std::unexpected(refus_port(port, erreur.what()));
  }
}

ServeurFenetre::~ServeurFenetre() {
  {
    // Under the lock: the listener cannot miss the change between its check and its wait.
    std::lock_guard verrou(etat_->verrou);
    etat_->actif = false;
  }
  etat_->place_rendue.notify_all();
  ecoute_.join();
}

}  // namespace korval::coquille
