/*
 * Supplies the wall clock, the default LAN targets and the default options. It also builds the
 * runtime, whose state takes its local folder from the options.
 */
#include "wifi/wifi_runtime.hpp"

#include <chrono>

#include "plateforme/plateforme.hpp"

namespace korval::wifi {

std::int64_t maintenant_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

const std::vector<CibleLan> kCiblesLan = {
    {"192.168.1.1", 80}, {"192.168.0.1", 80}, {"192.168.137.1", 80}, {"192.168.43.1", 80},
    {"10.0.0.1", 80},    {"172.16.0.1", 80},  {"8.8.8.8", 80},
};

OptionsWifi OptionsWifi::par_defaut() {
  OptionsWifi options;
  options.dossier_local = plateforme::dossier_donnees_locales();
  options.nom_machine = plateforme::nom_machine();
#ifdef KORVAL_DIST_DEVELOPPEMENT
  // Only builds that define KORVAL_DIST_DEVELOPPEMENT get a fallback folder; in every other build
  // it stays empty.
  options.dossier_secours = std::filesystem::path(KORVAL_DIST_DEVELOPPEMENT);
#endif
  return options;
}

WifiRuntime::WifiRuntime(OptionsWifi options) : options_(std::move(options)) {
  // Runs after every member is built, so options_ already holds the moved-in options here.
  etat.dossier_local = options_.dossier_local;
}

}  // namespace korval::wifi
