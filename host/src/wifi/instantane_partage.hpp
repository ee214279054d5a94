// The members of a session's snapshot that read the same for every session, as
// JSON text made once per revision and kept: readers no longer each write the
// whole tables out while holding the state's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {

struct InstantanePartage {
  std::uint64_t revision;
  // `"revision":…,"structure":…,"tables":…,"tombstones":…}`: the end of the answer,
  // since the session's own members ("compte", "ok") sort before these.
  std::string texte;
};

// The text for the state's current revision, made now unless it was kept from an
// earlier read at that revision. Every change of `structure`, `tables` or
// `tombstones` raises the revision, so a kept text is never out of date.
std::shared_ptr<const InstantanePartage> partie_commune_instantane(EtatWifi& etat);

}  // namespace korval::wifi
