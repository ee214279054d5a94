// Embedded files kept decompressed for the Wi-Fi server: decompressing the
// application script on every request cost most of its serving time, so each
// file is decompressed once and later requests get a copy. The cache holds at
// most a fixed number of bytes, dropping the least recently used files first;
// every member function may be called from any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/table_assets.hpp"

namespace korval::assets {

class CacheAssets {
public:
  using Chargeur = std::function<std::optional<Asset>(std::string_view)>;

  explicit CacheAssets(std::size_t octets_max, Chargeur charger = chercher_asset);

  // The file at `chemin` as `charger` gives it; nothing when it gives nothing.
  std::optional<Asset> chercher(std::string_view chemin);

  std::size_t octets_gardes() const;

private:
  using Entree = std::pair<std::string, Asset>;

  void garder(std::string chemin, const Asset& asset);

  std::size_t octets_max_;
  Chargeur charger_;
  mutable std::mutex verrou_;
  std::list<Entree> entrees_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entree>::iterator> index_;
  std::size_t octets_ = 0;
};

// The server's cache of the embedded files (32 MiB at most).
CacheAssets& cache_assets();

}  // namespace korval::assets
