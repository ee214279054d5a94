#include "wifi/jeton.hpp"

#include <atomic>
#include <bit>
#include <cstdio>
#include <optional>

#include "plateforme/plateforme.hpp"
#include "wifi/wifi_runtime.hpp"

namespace korval::wifi {
namespace {

struct EtatSip {
  std::uint64_t v0, v1, v2, v3;

  void tour() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  void absorber(std::uint64_t mot) {
    v3 ^= mot;
    tour();  // one compression round
    v0 ^= mot;
  }
};

std::uint64_t mot_petit_boutiste(std::span<const std::uint8_t> octets) {
  std::uint64_t mot = 0;
  for (std::size_t i = 0; i < octets.size(); ++i) mot |= std::uint64_t{octets[i]} << (8 * i);
  return mot;
}

// The calling thread's key, drawn once from the system's generator.
std::expected<CleSipHash*, std::string> cle_du_fil() {
  thread_local std::optional<CleSipHash> cle;
  if (!cle) {
    CleSipHash tiree{};
    if (auto tirage = plateforme::octets_aleatoires(std::as_writable_bytes(std::span(tiree)));
        !tirage)
      return std::unexpected(tirage.error());
    cle = tiree;
  }
  return &*cle;
}

std::atomic<std::uint64_t> compteur_processus{0};

}  // namespace

std::uint64_t siphash13(const CleSipHash& cle, std::span<const std::uint8_t> message) {
  EtatSip etat{cle[0] ^ 0x736f6d6570736575ULL, cle[1] ^ 0x646f72616e646f6dULL,
               cle[0] ^ 0x6c7967656e657261ULL, cle[1] ^ 0x7465646279746573ULL};
  const std::size_t entiers = message.size() / 8 * 8;
  for (std::size_t i = 0; i < entiers; i += 8)
    etat.absorber(mot_petit_boutiste(message.subspan(i, 8)));
  const std::uint64_t dernier =
      mot_petit_boutiste(message.subspan(entiers)) | (std::uint64_t{message.size() & 0xFF} << 56);
  etat.absorber(dernier);
  etat.v2 ^= 0xFF;
  for (int i = 0; i < 3; ++i) etat.tour();  // three finalisation rounds
  return etat.v0 ^ etat.v1 ^ etat.v2 ^ etat.v3;
}

std::expected<std::string, std::string> generer_jeton() {
  auto cle = cle_du_fil();
  if (!cle) return std::unexpected(cle.error());
  std::string jeton;
  for (std::uint64_t tour = 0; tour < 4; ++tour) {
    const std::uint64_t mots[3] = {static_cast<std::uint64_t>(maintenant_ms()),
                                   ++compteur_processus, tour};
    std::uint8_t octets[24];
    for (std::size_t i = 0; i < 24; ++i)
      octets[i] = static_cast<std::uint8_t>(mots[i / 8] >> (8 * (i % 8)));
    const CleSipHash prise = **cle;
    ++(**cle)[0];  // each round takes the key, then moves its first half on
    char hexa[17];
    std::snprintf(hexa, sizeof hexa, "%016llx",
                  static_cast<unsigned long long>(siphash13(prise, octets)));
    jeton += hexa;
  }
  return jeton;
}

}  // namespace korval::wifi
