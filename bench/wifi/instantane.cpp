// Snapshot timings of the Wi-Fi host at 1,000 and 10,000 records: applying the
// owner's snapshot (parse, replay of queued changes, swap) and serving it to a
// collaborator (session check and the JSON answer; the first reader of a revision
// writes the text every reader shares), in process and over 127.0.0.1.
//   bench/wifi/instantane.sh
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "client_http.hpp"
#include "fiches_banc.hpp"
#include "wifi/commandes_wifi.hpp"
#include "wifi/routes.hpp"
#include "wifi/serveur.hpp"

using namespace korval::wifi;
using korval::banc::fiche;
using korval::banc::numerote;
using nlohmann::json;
using Chrono = std::chrono::steady_clock;

namespace {

// Median time of `tache`, each run after an untimed `preparer`.
template <class F, class P = void (*)()>
double mediane_ms(
    int repetitions, F&& tache, P&& preparer = [] {}) {
  std::vector<double> mesures;
  for (int i = 0; i < repetitions; ++i) {
    preparer();
    const auto debut = Chrono::now();
    tache();
    mesures.push_back(std::chrono::duration<double, std::milli>(Chrono::now() - debut).count());
  }
  std::ranges::sort(mesures);
  return mesures[mesures.size() / 2];
}

void mesurer(int fiches) {
  OptionsWifi options;
  options.adresse_ecoute = "127.0.0.1";
  options.cibles_lan = {{"127.0.0.1", 80}};
  auto runtime = std::make_shared<WifiRuntime>(options);
  const std::string texte = korval::banc::instantane(fiches).dump();
  const auto etat = json::parse(*demarrer_serveur_wifi(runtime, 0, texte));
  const auto port = etat["port"].get<std::uint16_t>();
  const std::string jeton = korval::banc::connecter_gestionnaire(*runtime);
  {
    std::lock_guard verrou(runtime->verrou);
    for (int n = 0; n < 100; ++n)  // changes still queued, replayed by every snapshot
      runtime->etat.mutations.push_back({{"op_uuid", numerote("m", n)},
                                         {"type", "upsert"},
                                         {"table", "loyers_quittances"},
                                         {"record", fiche(n * 7)}});
  }
  const int repetitions = fiches >= 10000 ? 7 : 21;
  const double appliquer =
      mediane_ms(repetitions, [&] { (void)maj_snapshot_wifi(*runtime, texte); });
  Requete requete;
  requete.methode = "GET";
  requete.chemin = "/api/wifi/snapshot";
  requete.jeton = jeton;
  std::size_t octets = 0;
  const auto servir_ms = [&] { octets = repondre(*runtime, requete).corps.size(); };
  // The first reader of a revision writes the shared text; the next ones copy it.
  const double premier = mediane_ms(
      repetitions, servir_ms, [&] { (void)maj_snapshot_wifi(*runtime, R"({"structure":{}})"); });
  const double suivant = mediane_ms(repetitions, servir_ms);
  const double http = mediane_ms(repetitions, [&] {
    octets = korval::wifi::tests::requete_http(port, "GET", "/api/wifi/snapshot", "", jeton)
                 .corps.size();
  });
  arreter(*runtime);
  std::printf(
      "%6d fiches (instantané de %.1f Mo, 100 changements en file) : appliquer %7.1f ms, "
      "servir %7.1f ms au premier lecteur d'une révision, %7.1f ms aux suivants, "
      "GET /api/wifi/snapshot sur 127.0.0.1 %7.1f ms (%zu octets)\n",
      fiches, texte.size() / 1e6, appliquer, premier, suivant, http, octets);
}

}  // namespace

int main() {
  std::printf("Médianes, une seule table de fiches de 19 champs :\n");
  for (int fiches : {1000, 10000}) mesurer(fiches);
}
