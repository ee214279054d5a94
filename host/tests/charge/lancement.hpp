// Starting the Wi-Fi pilot as a child process whose standard input and output
// the test holds, and killing it: one implementation per platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace korval::wifi::charge {

struct PiloteLance {
  std::intptr_t processus;
  std::FILE* vers_pilote;  // its standard input
  std::FILE* du_pilote;    // its standard output
};

// Throws std::runtime_error when it cannot start.
PiloteLance lancer_pilote(const std::string& executable, const std::string& dossier_local);

// Kills the process at once (no chance to clean up) and waits for its end.
void tuer_pilote(std::intptr_t processus);

}  // namespace korval::wifi::charge
