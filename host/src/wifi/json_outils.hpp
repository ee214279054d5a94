// Reading members of JSON values received from the network or the interface,
// whatever their actual shape: a missing or mistyped member reads as absent.
#pragma once

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace korval::wifi {

using nlohmann::json;

// Nesting beyond this is refused: writing such a value back would recurse deep
// enough to overflow a thread's stack.
inline constexpr std::size_t kProfondeurMax = 256;

// Values (objects, arrays, members' values, elements) a request body may hold:
// parsing stops there, so a small body cannot unfold into a huge tree in memory.
inline constexpr std::size_t kNoeudsCorpsMax = 20'000;

// The parsed value, or the reader's message (also for nesting beyond kProfondeurMax,
// or more than `noeuds_max` values when it is not 0).
std::expected<json, std::string> analyser_json(std::string_view texte, std::size_t noeuds_max = 0);

// A request body as an object: anything else, or a body beyond kNoeudsCorpsMax
// values, counts as an empty object.
json objet_du_corps(std::string_view corps);

// The member when `valeur` is an object that has it, else nullptr.
const json* membre(const json& valeur, std::string_view cle);

// The member's text, or nothing when it is absent or not a text.
std::optional<std::string> texte(const json& valeur, std::string_view cle);

// The member's text, or the empty text.
std::string texte_ou_vide(const json& valeur, std::string_view cle);

// True only when the member is the boolean true.
bool est_vrai(const json& valeur, std::string_view cle);

// The member when it is an integer (signed or not, within int64).
std::optional<std::int64_t> entier(const json& valeur, std::string_view cle);

// The member when it is a non-negative integer.
std::optional<std::uint64_t> entier_positif(const json& valeur, std::string_view cle);

// The member `id` of an element equals the given text.
bool a_pour_id(const json& element, std::string_view id);

// ISO 8601 UTC with milliseconds: 2026-12-01T03:22:18.031Z.
std::string horodatage_iso(std::int64_t ms);

}  // namespace korval::wifi
