// Text rules shared by the server's parsers and its sessions: UTF-8 repair,
// trimming, lower-casing, cutting by characters and constant-time comparison.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korval::wifi {

// The bytes read as UTF-8, every invalid sequence replaced by U+FFFD (one per
// maximal invalid part, as browsers do).
std::string reparer_utf8(std::string_view octets);

// Without leading and trailing Unicode white space.
std::string_view rogner(std::string_view texte);

// Unicode lower case of a UTF-8 text.
std::string minuscules(std::string_view texte);

// Lower case of the ASCII letters only, for protocol names (header names, hosts).
std::string minuscules_ascii(std::string_view texte);

// The first `nombre` characters (code points) of a UTF-8 text.
std::string_view premiers_caracteres(std::string_view texte, std::size_t nombre);

// Equality of two secrets whose time depends only on their length: every byte pair
// is combined before the result is looked at. Texts of different lengths differ.
bool egal_temps_constant(std::string_view a, std::string_view b);

}  // namespace korval::wifi
