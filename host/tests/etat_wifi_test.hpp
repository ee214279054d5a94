// A host state holding a small team and a few records, and helpers to sign in
// and read answers; no state file unless a test gives a folder.
#pragma once

#include <gtest/gtest.h>

#include "environnement_test.hpp"
#include "wifi/acces.hpp"
#include "wifi/instantane.hpp"
#include "wifi/reponse.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi::tests {

using korval::tests::DossierTemporaire;
using korval::tests::lire_fichier;
using nlohmann::json;

inline constexpr std::int64_t kDebut = 1'800'000'000'000;  // 2027-01-15T08:00:00.000Z

inline json compte(std::string id, std::string identifiant, std::string role, std::string pin,
                   std::string mdp = "", bool actif = true, bool premier_acces = false) {
  json c = {{"id", id},
            {"identifiant", identifiant},
            {"nom_complet", "Nom de " + identifiant},
            {"role", role},
            {"actif", actif},
            {"premier_acces", premier_acces},
            {"sel_hex", "5e15"},
            {"pin_hash_hex", pin}};
  if (!mdp.empty()) c["mot_de_passe_hash_hex"] = mdp;
  return c;
}

inline json instantane_de_test() {
  return {
      {"app_nom", "KORVAL Domaris Pro"},
      {"app_version", "1.0.1"},
      {"identifiant_paquet", "com.korval.domaris"},
      {"structure", {{"nomOrganisme", "SCI Mabiala"}}},
      {"comptes",
       {compte("c-alice", "alice", "operateur", "aa01", "bb01"),
        compte("c-bruno", "bruno", "lecteur", "aa02"),
        compte("c-gael", "Gael", "gestionnaire", "aa03", "bb03"),
        compte("c-nina", "nina", "operateur", "aa04", "bb04", true, true),
        compte("c-zoe", "zoe", "operateur", "aa05", "", false),
        compte("c-max", "max", "superviseur", "aa06")}},
      {"invitations",
       {{{"code", "123456"},
         {"statut", "active"},
         {"expire_le_ms", kDebut + 900'000},
         {"collaborateur_id", "c-nina"},
         {"identifiant", "nina"}},
        {{"code", "222222"},
         {"statut", "active"},
         {"expire_le_ms", kDebut - 1},
         {"collaborateur_id", "c-alice"},
         {"identifiant", "alice"}}}},
      {"tables",
       {{"loyers_quittances",
         {{{"id", "q1"},
           {"version_enregistrement", 3},
           {"cree_le", "2026-01-01T00:00:00.000Z"},
           {"montant_total", 50000}}}},
        {"mes_logements", json::array()}}},
      {"tombstones", json::array()},
  };
}

inline EtatWifi etat_de_test() {
  EtatWifi etat;
  appliquer_instantane(etat, instantane_de_test());
  return etat;
}

inline json corps(const Reponse& reponse) { return json::parse(reponse.corps); }

// Signs in and gives the session's token.
inline std::string connecter(EtatWifi& etat, const std::string& identifiant, const std::string& pin,
                             const std::string& mdp = "", std::int64_t maintenant = kDebut) {
  const auto reponse = traiter_connexion(
      etat, {{"identifiant", identifiant}, {"pin_hash_hex", pin}, {"mot_de_passe_hash_hex", mdp}},
      maintenant);
  EXPECT_EQ(reponse.code, 200) << reponse.corps;
  return corps(reponse).value("token", "");
}

// Writes the state file's content that a route left for after its lock, as the
// server does before answering.
inline void ecrire_en_attente(EtatWifi& etat) {
  if (!etat.ecriture_en_attente) return;
  EcrivainEtat().ecrire(*etat.ecriture_en_attente);
  etat.ecriture_en_attente.reset();
}

}  // namespace korval::wifi::tests
