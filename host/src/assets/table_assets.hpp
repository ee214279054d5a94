// The interface's files, embedded in the executable Brotli-compressed, and their lookup.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korval::assets {

struct AssetEmbarque {
  std::string_view chemin;  // begins with "/", e.g. "/index.html"
  const char* compresse;    // Brotli stream
  std::size_t taille_compressee;
  std::size_t taille;       // once decompressed
};

// The generated table, sorted by path.
std::span<const AssetEmbarque> assets_embarques();

struct Asset {
  std::string octets;
  std::string_view type_contenu;
};

// The decompressed file at `chemin` and its content type; "/" names the start
// page. Nothing when no file has that path.
std::optional<Asset> chercher_asset(std::string_view chemin);

}  // namespace korval::assets
