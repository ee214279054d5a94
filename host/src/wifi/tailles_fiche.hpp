// What a collaborator's record may hold: an id the owner's database can key on,
// versions the owner's interface counts exactly, texts and records of bounded
// size, and a bounded total for the tables the host shares, so that no device can
// fill the owner's memory or every snapshot with its data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace korval::wifi {

// 2^53 − 1: beyond it, the browser's numbers no longer tell versions apart.
inline constexpr std::uint64_t kVersionMax = 9'007'199'254'740'991;
inline constexpr std::size_t kIdentifiantMax = 128;
inline constexpr std::size_t kValeurTexteMax = 64 * 1024;
inline constexpr std::size_t kFicheMax = 256 * 1024;
inline constexpr std::size_t kTablesPartageesMax = 96 * 1024 * 1024;

inline constexpr std::string_view kTexteTablesPleines =
    "Espace partagé plein : les données partagées dépassent 96 Mio. Le propriétaire doit "
    "alléger ses fiches avant d'en recevoir d'autres.";

// A non-empty text of at most kIdentifiantMax bytes without control characters.
bool identifiant_valide(std::string_view id);

// Bytes of the record's compact JSON text.
std::size_t taille_fiche(const nlohmann::json& fiche);

// The French refusal of a record with a text value or a whole beyond its limit.
std::optional<std::string> depassement_taille(const nlohmann::json& fiche);

// Bytes of every record of the shared tables, as their JSON texts.
std::size_t taille_tables(const nlohmann::json& tables);

}  // namespace korval::wifi
