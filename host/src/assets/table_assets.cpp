#include "assets/table_assets.hpp"

#include <algorithm>
#include <brotli/decode.h>

#include "assets/types_contenu.hpp"

namespace korval::assets {

std::optional<Asset> chercher_asset(std::string_view chemin) {
  if (chemin == "/") chemin = "/index.html";
  const auto table = assets_embarques();
  const auto trouve = std::ranges::lower_bound(table, chemin, {}, &AssetEmbarque::chemin);
  if (trouve == table.end() || trouve->chemin != chemin) return std::nullopt;

  Asset asset{std::string(trouve->taille, '\0'), type_contenu(chemin)};
  std::size_t taille = asset.octets.size();
  const auto statut = BrotliDecoderDecompress(
      trouve->taille_compressee, reinterpret_cast<const std::uint8_t*>(trouve->compresse),
      &taille, reinterpret_cast<std::uint8_t*>(asset.octets.data()));
  // The table is produced at build time from the same bytes; a mismatch means a
  // damaged executable, and serving half a file would be worse than nothing.
  if (statut != BROTLI_DECODER_RESULT_SUCCESS || taille != trouve->taille) return std::nullopt;
  return asset;
}

}  // namespace korval::assets
