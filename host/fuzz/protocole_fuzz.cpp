// libFuzzer target: snapshots, sign-ins, invitation codes and mutations in any
// order against one host state, each answer written back as the server would.
// The input is a list of operations separated by NUL bytes; each one's first byte
// chooses what the rest (a JSON text or a query) is given to.
#include <cstdint>
#include <cstdlib>

#include "wifi/acces.hpp"
#include "wifi/instantane.hpp"
#include "wifi/json_outils.hpp"
#include "wifi/mutations.hpp"
#include "wifi/protocole.hpp"

using namespace korval::wifi;
using nlohmann::json;

namespace {

constexpr std::int64_t kDebut = 1'800'000'000'000;

const char* const kInstantaneDeDepart = R"({
  "comptes": [
    {"id": "c1", "identifiant": "gael", "role": "gestionnaire", "actif": true, "pin_hash_hex": "aa"},
    {"id": "c2", "identifiant": "alice", "role": "operateur", "actif": true, "pin_hash_hex": "bb",
     "mot_de_passe_hash_hex": "cc", "premier_acces": true, "sel_hex": "5e"}],
  "invitations": [{"code": "123456", "collaborateur_id": "c2", "expire_le_ms": 1800000900000}],
  "tables": {"loyers_quittances": [{"id": "q1", "version_enregistrement": 3}]},
  "tombstones": []})";

void exiger(bool condition) {
  if (!condition) std::abort();
}

// What the server would send: a known status and a body that parses back.
void verifier(const Reponse& reponse) {
  exiger(reponse.code == 200 || reponse.code == 400 || reponse.code == 401 || reponse.code == 403 ||
         reponse.code == 404 || reponse.code == 409 || reponse.code == 413 || reponse.code == 429);
  exiger(!json::parse(reponse.corps, nullptr, false).is_discarded());
}

void executer(EtatWifi& etat, std::uint8_t operation, std::string_view texte,
              std::int64_t maintenant, const std::string& gestionnaire,
              const std::string& operateur) {
  switch (operation % 7) {
    case 0:
      if (auto instantane = analyser_json(texte))
        appliquer_instantane(etat, std::move(*instantane));
      break;
    case 1:
      verifier(traiter_mutation(etat, objet_du_corps(texte), gestionnaire, maintenant));
      break;
    case 2:
      verifier(traiter_mutation(etat, objet_du_corps(texte), operateur, maintenant));
      break;
    case 3:
      verifier(traiter_connexion(etat, objet_du_corps(texte), maintenant));
      break;
    case 4:
      verifier(traiter_rejoindre(etat, objet_du_corps(texte), maintenant));
      break;
    case 5:
      verifier(traiter_sel(etat, texte, maintenant));
      break;
    default:
      verifier(traiter_instantane(etat, gestionnaire, maintenant));
      exiger(!json::parse(texte_json(tirer_mutations(etat, maintenant)), nullptr, false)
                  .is_discarded());
      exiger(etat.mutations.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  EtatWifi etat;
  appliquer_instantane(etat, json::parse(kInstantaneDeDepart));
  const auto jeton = [&etat](const char* identifiant, const char* pin) {
    return json::parse(traiter_connexion(etat,
                                         {{"identifiant", identifiant},
                                          {"pin_hash_hex", pin},
                                          {"mot_de_passe_hash_hex", "cc"},
                                          {"nouveau_sel_hex", "5f"},
                                          {"nouveau_pin_hash_hex", "bb"},
                                          {"nouveau_mdp_hash_hex", "cc"}},
                                         kDebut)
                           .corps)
        .value("token", "");
  };
  const std::string gestionnaire = jeton("gael", "aa");
  const std::string operateur = jeton("alice", "bb");

  std::string_view reste(reinterpret_cast<const char*>(donnees), taille);
  for (std::int64_t pas = 0; !reste.empty(); ++pas) {
    const std::size_t fin = reste.find('\0');
    const std::string_view operation = reste.substr(0, fin);
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    if (!operation.empty())
      executer(etat, static_cast<std::uint8_t>(operation[0]), operation.substr(1),
               kDebut + pas * 1000, gestionnaire, operateur);
  }
  return 0;
}
