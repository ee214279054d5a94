// Load over 127.0.0.1: 20 collaborators × 500 changes (50 under Wine) against the Wi-Fi server
// running in a child process, while the owner pulls the queue and pushes snapshots
// every 20 ms; then the same with the process killed and restarted mid-load.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

#include "../environnement_test.hpp"
#include "collaborateur.hpp"
#include "processus_pilote.hpp"
#include "proprietaire.hpp"

namespace korval::wifi::charge {
namespace {

class ChargeWifiTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (::korval::tests::sous_wine())
      std::printf("[ charge ] sous Wine : %d collaborateurs × %d changements\n", kCollaborateurs,
                  mutations_par_collaborateur());
    relancer();
  }

  // Starts the pilot process with the owner's current data.
  void relancer() {
    pilote_ = std::make_unique<ProcessusPilote>(KORVAL_PILOTE_WIFI,
                                                (dossier_.chemin() / "local").string());
    const json etat =
        pilote_->document("demarrer_serveur_wifi",
                          {{"port", 0}, {"snapshotJson", proprietaire_.instantane().dump()}});
    port_ = etat["port"].get<std::uint16_t>();
  }

  // One cycle of the owner's panel: pull, write, push.
  void tirer() {
    std::lock_guard verrou(verrou_pilote_);
    proprietaire_.appliquer_tirage(pilote_->document("tirer_mutations_wifi"));
    ASSERT_TRUE(pilote_->appeler("maj_snapshot_wifi",
                                 {{"snapshotJson", proprietaire_.instantane().dump()}}));
  }

  // Runs the collaborators with the owner pulling beside them, and `pendant` on its own thread.
  void charger(const std::function<void()>& pendant = [] {}) {
    for (int k = 0; k < kCollaborateurs; ++k)
      collaborateurs_.push_back(std::make_unique<Collaborateur>(k, port_, repondues_, echeance_));
    std::atomic<bool> fini = false;
    std::thread tireur([&] {
      while (!fini) {
        tirer();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
    std::thread autre(pendant);
    std::vector<std::thread> fils;
    for (auto& collaborateur : collaborateurs_)
      fils.emplace_back([&collaborateur] { collaborateur->travailler(); });
    for (auto& fil : fils) fil.join();
    autre.join();
    fini = true;
    tireur.join();
    tirer();
  }

  std::set<std::string> acceptees() const {
    std::set<std::string> toutes;
    for (const auto& collaborateur : collaborateurs_)
      for (const auto& op : collaborateur->acceptees()) toutes.insert(op);
    return toutes;
  }

  void verifier_sans_defaut() const {
    for (const auto& defaut : proprietaire_.defauts()) ADD_FAILURE() << defaut;
    for (const auto& collaborateur : collaborateurs_)
      for (const auto& defaut : collaborateur->defauts()) ADD_FAILURE() << defaut;
  }

  korval::tests::DossierTemporaire dossier_;
  Proprietaire proprietaire_;
  std::mutex verrou_pilote_;
  std::unique_ptr<ProcessusPilote> pilote_;
  std::atomic<std::uint16_t> port_ = 0;
  std::atomic<int> repondues_ = 0;
  const Echeance echeance_ = std::chrono::steady_clock::now() + std::chrono::seconds(150);
  std::vector<std::unique_ptr<Collaborateur>> collaborateurs_;
};

TEST_F(ChargeWifiTest, RienDePerduRienDeDoubleVersionsCroissantes) {
  charger();
  verifier_sans_defaut();
  const auto toutes = acceptees();
  EXPECT_EQ(toutes.size(),
            static_cast<std::size_t>(kCollaborateurs * mutations_par_collaborateur()));
  EXPECT_EQ(proprietaire_.tirees(), toutes);
  for (const auto& collaborateur : collaborateurs_)
    EXPECT_TRUE(collaborateur->idempotentes().empty());
  EXPECT_EQ(proprietaire_.version("partage"),
            static_cast<std::uint64_t>(kCollaborateurs * mutations_par_collaborateur() / 10));
  EXPECT_EQ(proprietaire_.version("c7-r3"),
            static_cast<std::uint64_t>(mutations_par_collaborateur() / 10));
  std::printf("[ charge ] %zu changements acceptés, %zu tirés\n", toutes.size(),
              proprietaire_.tirees().size());
}

TEST_F(ChargeWifiTest, ArretBrutalPuisRedemarrageLesRenvoisSontIdempotents) {
  std::set<std::string> avant_arret;
  std::vector<std::pair<std::size_t, json>>
      dernieres;  // collaborator, last change accepted before the kill
  charger([&] {
    while (repondues_ < kCollaborateurs * mutations_par_collaborateur() * 3 / 10 &&
           std::chrono::steady_clock::now() < echeance_)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
      std::lock_guard verrou(verrou_pilote_);
      pilote_->tuer();
      // Answers the process sent just before it died may still be being read: they
      // count as accepted before the kill. Each collaborator's request in flight has
      // ended once a later try finds no host, or once it has finished.
      std::vector<unsigned> echecs_au_moment;
      for (const auto& collaborateur : collaborateurs_)
        echecs_au_moment.push_back(collaborateur->echecs());
      const auto tous_lus = [&] {
        for (std::size_t k = 0; k < collaborateurs_.size(); ++k)
          if (!collaborateurs_[k]->termine() && collaborateurs_[k]->echecs() <= echecs_au_moment[k])
            return false;
        return true;
      };
      while (!tous_lus() && std::chrono::steady_clock::now() < echeance_)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      avant_arret = acceptees();
      for (std::size_t k = 0; k < collaborateurs_.size(); ++k)
        if (auto derniere = collaborateurs_[k]->derniere_acceptee())
          dernieres.emplace_back(k, *derniere);
      relancer();
    }
    for (const auto& [k, mutation] : dernieres) {
      const auto reponse = collaborateurs_[k]->poster(mutation);
      ASSERT_TRUE(reponse.has_value());
      EXPECT_EQ(reponse->code, 200) << reponse->corps;
      // Not parsed with exceptions: this runs on a thread of its own.
      const json corps = json::parse(reponse->corps, nullptr, false);
      EXPECT_TRUE(corps.is_object() && corps.value("idempotent", false)) << mutation["op_uuid"];
    }
  });
  verifier_sans_defaut();
  EXPECT_EQ(dernieres.size(), std::size_t{kCollaborateurs});
  std::size_t perdues = 0;
  const auto tirees = proprietaire_.tirees();
  for (const auto& op : acceptees()) {
    if (tirees.contains(op)) continue;
    ++perdues;  // accepted, then gone with the killed process before any pull
    EXPECT_TRUE(avant_arret.contains(op))
        << op << " acceptée après le redémarrage mais jamais tirée";
  }
  std::size_t repondues_idempotentes = 0;
  for (const auto& collaborateur : collaborateurs_) {
    repondues_idempotentes += collaborateur->idempotentes().size();
    EXPECT_EQ(collaborateur->acceptees().size() + collaborateur->idempotentes().size(),
              static_cast<std::size_t>(mutations_par_collaborateur()));
  }
  std::printf(
      "[ charge ] arrêt après %zu acceptés ; %zu tirés ; %zu perdus avec le processus ; "
      "%zu renvois idempotents ; %zu réponses idempotentes en cours de charge\n",
      avant_arret.size(), tirees.size(), perdues, dernieres.size(), repondues_idempotentes);
}

// One device holding every connection it can with heads it never finishes, and
// opening new ones as they close, while another device asks one thing after
// another: the other device is answered every time.
TEST_F(ChargeWifiTest, UnAppareilAbusifNePrivePersonneDeService) {
  std::atomic<bool> fini = false;
  std::atomic<unsigned> ouvertes = 0;
  std::thread abusif([&] {
    std::vector<korval::tests::SocketClient> sockets;
    while (!fini) {
      std::erase_if(sockets, [](auto fd) {
        if (!korval::tests::attendre_lisible(fd, 0)) return false;
        tests::fermer_client(fd);
        return true;
      });
      while (sockets.size() < 64) {
        const auto fd = tests::connecter_boucle(port_, 0, "127.0.0.66");
        if (fd < 0) break;
        korval::tests::envoyer_brut(fd, "GET / HTTP/1.1\r\n", 16);
        sockets.push_back(fd);
        ++ouvertes;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (const auto fd : sockets) tests::fermer_client(fd);
  });
  std::map<int, int> codes;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < fin)
    ++codes[tests::requete_http(port_, "GET", "/api/wifi/info", "", "", "127.0.0.2").code];
  fini = true;
  abusif.join();
  std::printf("[ charge ] appareil abusif : %u connexions ouvertes ; appareil normal :", ouvertes.load());
  for (const auto& [code, nombre] : codes) std::printf(" %d × %d", nombre, code);
  std::printf("\n");
  EXPECT_EQ(codes.size(), 1u);
  EXPECT_GT(codes[200], 0);
}

}  // namespace
}  // namespace korval::wifi::charge
