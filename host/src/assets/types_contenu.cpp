#include "assets/types_contenu.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace korval::assets {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "application/javascript; charset=utf-8"},
    {".mjs", "application/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".json", "application/json; charset=utf-8"},
    {".woff2", "font/woff2"},
    {".ico", "image/x-icon"},
}};

}  // namespace

std::string_view type_contenu(std::string_view nom_fichier) {
  if (nom_fichier.size() >= 3) {
    std::string minuscules(nom_fichier);
    std::ranges::transform(minuscules, minuscules.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [fin, type] : kTypes)
      if (minuscules.ends_with(fin)) return type;
  }
  return "application/octet-stream";
}

}  // namespace korval::assets
