// Snapshot timings of the Wi-Fi host at 1,000 and 10,000 records: applying the
// owner's snapshot (parse, replay of queued changes, swap) and serving it to a
// collaborator (session check and the JSON answer), in process and over 127.0.0.1.
//   bench/wifi/instantane.sh
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "client_http.hpp"
#include "wifi/acces.hpp"
#include "wifi/commandes_wifi.hpp"
#include "wifi/routes.hpp"
#include "wifi/serveur.hpp"

using namespace korval::wifi;
using nlohmann::json;
using Chrono = std::chrono::steady_clock;

namespace {

std::string numerote(std::string prefixe, int n) { return prefixe.append(std::to_string(n)); }

json fiche(int n) {
  json f = {{"id", numerote("q", n)},
            {"op_uuid", numerote("op-", n)},
            {"version_enregistrement", 3},
            {"cree_le", "2026-01-01T00:00:00.000Z"},
            {"modifie_le", "2026-02-01T00:00:00.000Z"},
            {"est_exemple", false},
            {"est_formation", false},
            {"montant_total", 75000 + n},
            {"montant_paye", 50000}};
  for (const char* cle :
       {"code_quittance", "date_echeance", "date_paiement", "logement_locataire", "periode_loyer",
        "mode_paiement", "statut", "observations", "locataire", "telephone"})
    f[cle] = numerote(std::string(cle) + " — valeur de la fiche ", n);
  return f;
}

json instantane(int fiches) {
  json table = json::array();
  for (int n = 0; n < fiches; ++n) table.push_back(fiche(n));
  return {{"app_nom", "KORVAL Domaris Pro"},
          {"structure", {{"nomOrganisme", "SCI Mabiala"}}},
          {"comptes",
           {{{"id", "c1"},
             {"identifiant", "gael"},
             {"role", "gestionnaire"},
             {"actif", true},
             {"pin_hash_hex", "aa"}}}},
          {"tables", {{"loyers_quittances", table}}},
          {"tombstones", json::array()}};
}

template <class F>
double mediane_ms(int repetitions, F&& tache) {
  std::vector<double> mesures;
  for (int i = 0; i < repetitions; ++i) {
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
  const std::string texte = instantane(fiches).dump();
  const auto etat = json::parse(*demarrer_serveur_wifi(runtime, 0, texte));
  const auto port = etat["port"].get<std::uint16_t>();
  std::string jeton;
  {
    std::lock_guard verrou(runtime->verrou);
    jeton = json::parse(traiter_connexion(runtime->etat,
                                          {{"identifiant", "gael"}, {"pin_hash_hex", "aa"}},
                                          runtime->maintenant())
                            .corps)["token"];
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
  const double servir =
      mediane_ms(repetitions, [&] { octets = repondre(*runtime, requete).corps.size(); });
  const double http = mediane_ms(repetitions, [&] {
    octets = korval::wifi::tests::requete_http(port, "GET", "/api/wifi/snapshot", "", jeton)
                 .corps.size();
  });
  arreter(*runtime);
  std::printf(
      "%6d fiches (instantané de %.1f Mo, 100 changements en file) : appliquer %7.1f ms, "
      "servir %7.1f ms, GET /api/wifi/snapshot sur 127.0.0.1 %7.1f ms (%zu octets)\n",
      fiches, texte.size() / 1e6, appliquer, servir, http, octets);
}

}  // namespace

int main() {
  std::printf("Médianes, une seule table de fiches de 19 champs :\n");
  for (int fiches : {1000, 10000}) mesurer(fiches);
}
