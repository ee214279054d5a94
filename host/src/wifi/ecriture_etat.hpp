// Writing wifi_state.json outside the state's lock: the content is prepared under
// the lock (small: live sessions and the applied identifiers), numbered, and
// written after the lock is released, so a slow disk holds up no other request.
// A content older than one already written is skipped, so the file never goes
// back in time when two writers race.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace korval::wifi {

struct EcritureEtat {
  std::filesystem::path chemin;
  std::string texte;
  std::uint64_t numero = 0;  // order in which the contents were prepared
};

class EcrivainEtat {
public:
  // Writes the content (owner-only file and folder) unless a later one was written;
  // every failure is silent.
  void ecrire(const EcritureEtat& ecriture);

private:
  std::mutex verrou_;
  std::uint64_t dernier_ = 0;
};

}  // namespace korval::wifi
