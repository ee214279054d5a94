#pragma once

#include <string_view>

namespace korval::assets {

// Content type of a file of the interface, by the end of its name compared in
// lower case; "application/octet-stream" when nothing matches.
std::string_view type_contenu(std::string_view nom_fichier);

}  // namespace korval::assets
