#pragma once

#include <string>
#include <string_view>

namespace korval::commandes {

// Turns a name received from the interface into one safe folder or file name:
// every character (UTF-8 code point) other than an ASCII letter, digit, space,
// "_", "-" or "." becomes "_"; leading and trailing spaces and dots go; a result
// that is empty or still holds ".." is replaced by the fallback.
std::string nettoyer_nom(std::string_view nom, std::string_view repli);

}  // namespace korval::commandes
