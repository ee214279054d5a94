// One collaborator's browser under load, from its own loopback address: it signs in, then sends its changes one
// at a time, nine records of its own and one shared by everybody. A change that
// gets no answer (server down) is sent again as it was, same op_uuid; one refused
// for its version is sent again on top of the host's current record. Every version
// it is answered must be above the last one it saw for that record.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../client_http.hpp"
#include "proprietaire.hpp"

namespace korval::wifi::charge {

using Echeance = std::chrono::steady_clock::time_point;

class Collaborateur {
public:
  Collaborateur(int numero, const std::atomic<std::uint16_t>& port, std::atomic<int>& repondues,
                Echeance echeance)
      : numero_(numero),
        adresse_("127.0.0." + std::to_string(10 + numero)),
        port_(port),
        repondues_(repondues),
        echeance_(echeance) {}

  void travailler() {
    travailler_jusqu_au_bout();
    termine_ = true;
  }

  // Tries that found no host: once one follows a kill, the request in flight at the
  // kill has ended, answered or not.
  unsigned echecs() const { return echecs_; }
  bool termine() const { return termine_; }

  // Sends until the host answers; nothing when the deadline passes first.
  std::optional<tests::ReponseHttp> poster(const json& mutation) const {
    while (std::chrono::steady_clock::now() < echeance_) {
      auto reponse = tests::requete_http(port_, "POST", "/api/wifi/mutate", mutation.dump(),
                                         jeton_, adresse_.c_str());
      if (reponse.recue) return reponse;
      ++echecs_;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

  std::optional<json> derniere_acceptee() const {
    std::lock_guard verrou(verrou_);
    return derniere_acceptee_;
  }
  std::vector<std::string> acceptees() const {
    std::lock_guard verrou(verrou_);
    return acceptees_;
  }
  const std::vector<std::string>& idempotentes() const { return idempotentes_; }
  const std::vector<std::string>& defauts() const { return defauts_; }
  int numero() const { return numero_; }

private:
  void travailler_jusqu_au_bout() {
    if (!connecter()) return;
    for (int i = 0;
         i < mutations_par_collaborateur() && std::chrono::steady_clock::now() < echeance_; ++i) {
      const std::string id =
          i % 10 == 9 ? "partage" : numerote(numerote("c", numero_) + "-r", i % 10);
      json mutation = {{"op_uuid", numerote(numerote("c", numero_) + "-m", i)},
                       {"type", "upsert"},
                       {"table", kTable},
                       {"record", {{"id", id}, {"montant_total", i}, {"auteur", numero_}}}};
      if (versions_.contains(id)) mutation["base_version"] = versions_[id];
      envoyer(mutation);
    }
  }

  bool connecter() {
    const json corps = {{"identifiant", identifiant(numero_)}, {"pin_hash_hex", pin(numero_)}};
    while (std::chrono::steady_clock::now() < echeance_) {
      const auto reponse =
          tests::requete_http(port_, "POST", "/api/wifi/login", corps.dump(), "", adresse_.c_str());
      if (reponse.code == 200) {
        jeton_ = json::parse(reponse.corps)["token"];
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    defauts_.push_back(identifiant(numero_) + " : connexion impossible");
    return false;
  }

  void envoyer(json mutation) {
    while (true) {
      const auto reponse = poster(mutation);
      if (!reponse)
        return defauts_.push_back(mutation["op_uuid"].get<std::string>() + " : sans réponse");
      const json corps = json::parse(reponse->corps, nullptr, false);
      // An answer cut short by the killed process: sent again, as any client would.
      if (corps.is_discarded()) continue;
      if (reponse->code == 409) {
        mutation["base_version"] = corps["current"]["version_enregistrement"];
        continue;
      }
      ++repondues_;
      if (reponse->code != 200)
        return defauts_.push_back(mutation["op_uuid"].get<std::string>() + " : " + reponse->corps);
      if (corps.value("idempotent", false)) return idempotentes_.push_back(mutation["op_uuid"]);
      return noter_acceptee(mutation, corps["record"]["version_enregistrement"]);
    }
  }

  void noter_acceptee(const json& mutation, std::uint64_t version) {
    const std::string id = mutation["record"]["id"];
    if (versions_.contains(id) && version <= versions_[id])
      defauts_.push_back(id + " : version " + std::to_string(version) + " après " +
                         std::to_string(versions_[id]));
    versions_[id] = version;
    std::lock_guard verrou(verrou_);
    acceptees_.push_back(mutation["op_uuid"]);
    derniere_acceptee_ = mutation;
  }

  const int numero_;
  const std::string adresse_;  // each phone has its own address on the network
  const std::atomic<std::uint16_t>& port_;
  std::atomic<int>& repondues_;
  const Echeance echeance_;
  std::string jeton_;
  std::map<std::string, std::uint64_t> versions_;
  mutable std::mutex verrou_;
  std::vector<std::string> acceptees_;
  std::optional<json> derniere_acceptee_;
  mutable std::atomic<unsigned> echecs_ = 0;
  std::atomic<bool> termine_ = false;
  std::vector<std::string> idempotentes_;
  std::vector<std::string> defauts_;
};

}  // namespace korval::wifi::charge
