// The owner's pull while collaborators read the snapshot in a loop, at 50,000
// records, called as the window calls it (through the bridge): how long the caller
// (the window's thread) is held, and how long until the answer comes back, the
// command waiting for the state's lock behind the readers' answers.
//   bench/wifi/tirage.sh [lecteurs…]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "client_http.hpp"
#include "commandes/pont_commandes.hpp"
#include "fiches_banc.hpp"
#include "wifi/commandes_wifi.hpp"
#include "wifi/mutations.hpp"
#include "wifi/serveur.hpp"

using namespace korval;
using nlohmann::json;
using Chrono = std::chrono::steady_clock;

namespace {

constexpr int kFiches = 50'000;
constexpr auto kDureeMin = std::chrono::seconds(8);
constexpr auto kDureeMax = std::chrono::seconds(40);
constexpr std::size_t kTiragesMin = 12;
constexpr auto kIntervalle = std::chrono::milliseconds(100);

double ms_depuis(Chrono::time_point debut) {
  return std::chrono::duration<double, std::milli>(Chrono::now() - debut).count();
}

struct Serie {
  std::vector<double> mesures;
  double rang(double fraction) {
    std::ranges::sort(mesures);
    return mesures[static_cast<std::size_t>(fraction * (mesures.size() - 1))];
  }
};

// One collaborator's browser reading the snapshot again as soon as it has it.
void lire_en_boucle(std::uint16_t port, std::string jeton, const std::atomic<bool>& fin,
                    std::atomic<int>& lus) {
  while (!fin)
    if (wifi::tests::requete_http(port, "GET", "/api/wifi/snapshot", "", jeton).code == 200) ++lus;
}

// A collaborator's change every half second: each one makes the next reader write
// the shared text again.
void ecrire_en_boucle(wifi::WifiRuntime& runtime, std::string jeton, const std::atomic<bool>& fin) {
  for (int n = 0; !fin; ++n) {
    {
      std::lock_guard verrou(runtime.verrou);
      wifi::traiter_mutation(runtime.etat,
                             {{"op_uuid", banc::numerote("banc-", n)},
                              {"type", "upsert"},
                              {"table", "loyers_quittances"},
                              {"record", banc::fiche(n)}},
                             jeton, runtime.maintenant());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
}

struct Mesures {
  Serie retenu, reponse;
  double secondes = 0;
};

// Every 100 ms, the pull as the window calls it, through the bridge: how long the
// caller is held, and how long until the answer comes back. At least 8 s and 12
// pulls, 40 s at most.
Mesures tirer_pendant(commandes::PontCommandes& pont) {
  Mesures m;
  const std::string appel = R"({"commande":"tirer_mutations_wifi","arguments":"{}"})";
  const auto depart = Chrono::now();
  while (Chrono::now() - depart < kDureeMin ||
         (m.reponse.mesures.size() < kTiragesMin && Chrono::now() - depart < kDureeMax)) {
    std::promise<void> repondu;
    const auto debut = Chrono::now();
    pont.recevoir(appel, [&repondu](commandes::ResultatCommande) { repondu.set_value(); });
    m.retenu.mesures.push_back(ms_depuis(debut));
    repondu.get_future().wait();
    m.reponse.mesures.push_back(ms_depuis(debut));
    std::this_thread::sleep_for(kIntervalle);
  }
  m.secondes = ms_depuis(depart) / 1000;
  return m;
}

void mesurer(const std::shared_ptr<wifi::WifiRuntime>& runtime, std::uint16_t port, int lecteurs,
             bool ecritures) {
  commandes::TableCommandes table;
  wifi::enregistrer_commandes_wifi(table, runtime);
  commandes::PontCommandes pont(table);
  std::atomic<bool> fin{false};
  std::atomic<int> lus{0};
  std::vector<std::thread> fils;
  for (int i = 0; i < lecteurs; ++i)
    fils.emplace_back(lire_en_boucle, port, banc::connecter_gestionnaire(*runtime), std::cref(fin),
                      std::ref(lus));
  if (ecritures)
    fils.emplace_back(ecrire_en_boucle, std::ref(*runtime), banc::connecter_gestionnaire(*runtime),
                      std::cref(fin));
  auto m = tirer_pendant(pont);
  fin = true;
  for (auto& fil : fils) fil.join();
  std::printf(
      "%d lecteurs%s, %2zu tirages : appelant retenu %8.3f ms (médiane) %8.3f (max) | "
      "réponse %7.1f ms (médiane) %7.1f (90 %%) %7.1f (max) | %4.1f instantanés/s\n",
      lecteurs, ecritures ? " + 2 écritures/s" : "", m.reponse.mesures.size(), m.retenu.rang(0.5),
      m.retenu.rang(1), m.reponse.rang(0.5), m.reponse.rang(0.9), m.reponse.rang(1),
      lus / m.secondes);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> lecteurs;
  for (int i = 1; i < argc; ++i) lecteurs.push_back(std::atoi(argv[i]));
  if (lecteurs.empty()) lecteurs = {0, 1, 4, 8};
  wifi::OptionsWifi options;
  options.adresse_ecoute = "127.0.0.1";
  options.cibles_lan = {{"127.0.0.1", 80}};
  auto runtime = std::make_shared<wifi::WifiRuntime>(options);
  const std::string texte = banc::instantane(kFiches).dump();
  const auto etat = json::parse(*wifi::demarrer_serveur_wifi(runtime, 0, texte));
  const auto port = etat["port"].get<std::uint16_t>();
  std::printf(
      "Tirage du propriétaire par le pont, 100 ms après chaque réponse, %d fiches (%.1f Mo) :\n",
      kFiches, texte.size() / 1e6);
  for (int n : lecteurs) mesurer(runtime, port, n, false);
  mesurer(runtime, port, lecteurs.back(), true);
  wifi::arreter(*runtime);
}
