// The owner's side of the load tests: a small database of records fed by the
// pulls, which checks that no change arrives twice and that each record's versions
// only go up, and builds the snapshots pushed back to the host.
#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../systeme_test.hpp"

namespace korval::wifi::charge {

using nlohmann::json;

inline constexpr int kCollaborateurs = 20;
// Changes each collaborator sends: 500, or 50 under Wine, whose sockets all go
// through its server process and serve a few times fewer requests a second; the
// whole load would not fit in the tests' deadline there.
inline int mutations_par_collaborateur() { return ::korval::tests::sous_wine() ? 50 : 500; }
inline constexpr const char* kTable = "loyers_quittances";

// "<prefixe><n>", built by appending (GCC 12 warns wrongly on "text" + std::string).
inline std::string numerote(std::string prefixe, int n) {
  return prefixe.append(std::to_string(n));
}
inline std::string identifiant(int numero) { return numerote("collab-", numero); }
inline std::string pin(int numero) { return numerote("a1", numero); }

class Proprietaire {
public:
  json instantane() const {
    std::lock_guard verrou(verrou_);
    json comptes = json::array();
    for (int k = 0; k < kCollaborateurs; ++k)
      comptes.push_back({{"id", numerote("c", k)},
                         {"identifiant", identifiant(k)},
                         {"role", "gestionnaire"},
                         {"actif", true},
                         {"pin_hash_hex", pin(k)}});
    json fiches = json::array();
    for (const auto& [id, fiche] : fiches_) fiches.push_back(fiche);
    return {{"app_nom", "KORVAL Domaris Pro"},
            {"identifiant_paquet", "com.korval.domaris"},
            {"comptes", comptes},
            {"tables", {{kTable, fiches}}},
            {"tombstones", json::array()}};
  }

  // Writes a pull's changes, as the owner's save operation would: each change once.
  void appliquer_tirage(const json& tirage) {
    std::lock_guard verrou(verrou_);
    for (const auto& mutation : tirage["mutations"]) {
      const std::string op = mutation["op_uuid"];
      if (!tirees_.insert(op).second) defauts_.push_back("changement tiré deux fois : " + op);
      const json& fiche = mutation["record"];
      const std::string id = fiche["id"];
      const std::uint64_t version = fiche["version_enregistrement"];
      if (fiches_.contains(id) &&
          fiches_[id]["version_enregistrement"].get<std::uint64_t>() >= version)
        defauts_.push_back("version " + std::to_string(version) + " de " + id + " non croissante");
      fiches_[id] = fiche;
    }
  }

  std::set<std::string> tirees() const {
    std::lock_guard verrou(verrou_);
    return tirees_;
  }
  std::vector<std::string> defauts() const {
    std::lock_guard verrou(verrou_);
    return defauts_;
  }
  std::uint64_t version(const std::string& id) const {
    std::lock_guard verrou(verrou_);
    return fiches_.contains(id) ? fiches_.at(id)["version_enregistrement"].get<std::uint64_t>() : 0;
  }

private:
  mutable std::mutex verrou_;
  std::map<std::string, json> fiches_;
  std::set<std::string> tirees_;
  std::vector<std::string> defauts_;
};

}  // namespace korval::wifi::charge
