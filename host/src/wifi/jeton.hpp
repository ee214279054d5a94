// Session tokens: 64 lower-case hexadecimal characters made of four SipHash-1-3
// values under a per-thread key drawn from the system's cryptographic generator.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <span>
#include <string>

namespace korval::wifi {

// k0 and k1, each read from 8 little-endian key bytes.
using CleSipHash = std::array<std::uint64_t, 2>;

std::uint64_t siphash13(const CleSipHash& cle, std::span<const std::uint8_t> message);

// A new token; fails only when the system's random generator does.
std::expected<std::string, std::string> generer_jeton();

}  // namespace korval::wifi
