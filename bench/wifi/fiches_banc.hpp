// What the host's C++ Wi-Fi benchmarks share: an owner's snapshot of one table of
// rent records with 19 fields each, and a manager's session on the host.
#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "wifi/acces.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::banc {

using nlohmann::json;

inline std::string numerote(std::string prefixe, int n) {
  return prefixe.append(std::to_string(n));
}

inline json fiche(int n) {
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

inline json instantane(int fiches) {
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

// A new session of the manager "gael" of the snapshot above; its token.
inline std::string connecter_gestionnaire(wifi::WifiRuntime& runtime) {
  std::lock_guard verrou(runtime.verrou);
  return json::parse(wifi::traiter_connexion(runtime.etat,
                                             {{"identifiant", "gael"}, {"pin_hash_hex", "aa"}},
                                             runtime.maintenant())
                         .corps)["token"];
}

}  // namespace korval::banc
