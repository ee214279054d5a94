// The Wi-Fi collaboration state shared by the native commands and the server
// threads: one lock over everything except the running flag, which the listener
// reads on every loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "wifi/limiteur_connexions.hpp"

namespace korval::wifi {

// Milliseconds since 1970-01-01 UTC.
using Horloge = std::function<std::int64_t()>;
std::int64_t maintenant_ms();

// Where a device on the network may reach the owner's computer from: the targets
// whose route gives the LAN address (nothing is sent to them).
struct CibleLan {
  std::string hote;
  std::uint16_t port;
};
extern const std::vector<CibleLan> kCiblesLan;

// The development build's folder, whose files not embedded are served too; none in
// every build unless CMake's KORVAL_SERVIR_DIST option is on.
using DossierSecours = std::optional<std::filesystem::path>;

// What the runtime takes from its surroundings; tests give their own.
struct OptionsWifi {
  Horloge horloge = maintenant_ms;
  // Base of the state file's folder (the local application data folder); no file without it.
  std::optional<std::filesystem::path> dossier_local;
  std::string adresse_ecoute = "0.0.0.0";
  std::vector<CibleLan> cibles_lan = kCiblesLan;
  DossierSecours dossier_secours;

  static OptionsWifi par_defaut();
};

struct EtatWifi {
  std::string app_nom = "KORVAL";
  std::string app_version = "1.2.0";
  std::string identifiant_paquet = "com.korval.app";
  nlohmann::json structure = nlohmann::json::object();
  nlohmann::json comptes = nlohmann::json::array();
  nlohmann::json invitations = nlohmann::json::array();
  nlohmann::json tables = nlohmann::json::object();
  nlohmann::json tombstones = nlohmann::json::array();
  nlohmann::json sessions = nlohmann::json::array();
  nlohmann::json mutations = nlohmann::json::array();
  std::vector<std::string> applied_op_uuids;
  std::uint64_t revision = 1;
  std::string ip = "127.0.0.1";
  std::uint16_t port = 47820;
  bool comptes_modifies = false;
  bool invitations_modifiees = false;
  LimiteurConnexions tentatives;
  std::optional<std::filesystem::path> dossier_local;
  // Snapshot text shared by every session's reader, with its revision (instantane_partage.hpp).
  std::shared_ptr<const struct InstantanePartage> instantane_partage;
};

class WifiRuntime {
public:
  explicit WifiRuntime(OptionsWifi options = OptionsWifi::par_defaut());

  std::int64_t maintenant() const { return options_.horloge(); }
  const OptionsWifi& options() const { return options_; }

  std::atomic<bool> actif{false};
  // Each listener serves while the flag is set and the generation is still its own,
  // so a quick stop and start never leaves an older listener running.
  std::atomic<std::uint64_t> generation{0};
  // Connections being served now, whichever listener accepted them.
  std::atomic<unsigned> connexions{0};
  std::mutex verrou;
  EtatWifi etat;  // under `verrou`

private:
  OptionsWifi options_;
};

}  // namespace korval::wifi
