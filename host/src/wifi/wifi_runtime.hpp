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

#include "wifi/ecriture_etat.hpp"
#include "wifi/limiteur_connexions.hpp"
#include "wifi/places_connexion.hpp"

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
  // The name devices may reach the server by, besides its IP addresses.
  std::optional<std::string> nom_machine;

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
  // Bytes of the records in `tables`, kept up to date by collaborators' changes and
  // counted again after the owner's next push (nothing until then).
  std::optional<std::size_t> octets_tables;
  nlohmann::json sessions = nlohmann::json::array();
  nlohmann::json mutations = nlohmann::json::array();
  std::vector<std::string> applied_op_uuids;
  std::uint64_t revision = 1;
  std::string ip = "127.0.0.1";
  std::uint16_t port = 47820;
  bool comptes_modifies = false;
  bool invitations_modifiees = false;
  LimiteurConnexions tentatives{LimiteurConnexions::kParIdentifiant};  // identifier + address
  LimiteurConnexions echecs_adresses{LimiteurConnexions::kParAdresse};
  std::optional<std::filesystem::path> dossier_local;
  // The state file's content waiting to be written once the lock is released.
  std::optional<EcritureEtat> ecriture_en_attente;
  std::uint64_t ecritures_preparees = 0;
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
  // Connections being served now, whichever listener accepted them, and their bodies.
  PlacesConnexion places;
  EcrivainEtat ecrivain;
  std::mutex verrou;
  EtatWifi etat;  // under `verrou`

private:
  OptionsWifi options_;
};

}  // namespace korval::wifi
