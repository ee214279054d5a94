#include "assets/cache_assets.hpp"

namespace korval::assets {

CacheAssets::CacheAssets(std::size_t octets_max, Chargeur charger)
    : octets_max_(octets_max), charger_(std::move(charger)) {}

std::optional<Asset> CacheAssets::chercher(std::string_view chemin) {
  {
    std::lock_guard verrou(verrou_);
    if (const auto trouve = index_.find(chemin); trouve != index_.end()) {
      entrees_.splice(entrees_.begin(), entrees_, trouve->second);
      return trouve->second->second;
    }
  }
  // Decompressed outside the lock: other requests are not held meanwhile. Two
  // first requests of one file may both decompress it; the second keeps its copy.
  auto asset = charger_(chemin);
  if (asset) garder(std::string(chemin), *asset);
  return asset;
}

void CacheAssets::garder(std::string chemin, const Asset& asset) {
  const std::size_t taille = asset.octets.size();
  if (taille > octets_max_) return;
  std::lock_guard verrou(verrou_);
  if (index_.contains(chemin)) return;
  while (octets_ + taille > octets_max_) {
    octets_ -= entrees_.back().second.octets.size();
    index_.erase(entrees_.back().first);
    entrees_.pop_back();
  }
  entrees_.emplace_front(std::move(chemin), asset);
  index_.emplace(entrees_.front().first, entrees_.begin());
  octets_ += taille;
}

std::size_t CacheAssets::octets_gardes() const {
  std::lock_guard verrou(verrou_);
  return octets_;
}

CacheAssets& cache_assets() {
  static CacheAssets cache(32u << 20);
  return cache;
}

}  // namespace korval::assets
