/*
 * Tests the size-bounded asset cache with a counting loader, plus one real embedded script served
 * through the interface route. A value is fetched once and kept while it fits, and the least
 * recently used file is evicted first. Misses are reloaded on every call, a file larger than the
 * whole cache is served without being kept, and concurrent callers all get the right bytes.
 */
#include "assets/cache_assets.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "wifi/fichiers_interface.hpp"

namespace korval::assets {
namespace {

// A loader of files of `taille` bytes named by their path, counting its calls.
struct Compteur {
  std::size_t taille;
  // Atomic because the loader is called from eight threads in the last test. The cache holds it
  // through std::ref, so the calls counted are this object's own.
  std::atomic<int> appels = 0;
  std::optional<Asset> operator()(std::string_view chemin) {
    ++appels;
    if (chemin == "/absent") return std::nullopt;
    // Filling the file with the path's last character lets each caller check it received the right
    // file's bytes.
    return Asset{std::string(taille, chemin.back()), "text/plain"};
  }
};

TEST(CacheAssets, LeScriptDeLApplicationServiDeuxFoisALIdentique) {
  const auto script = std::ranges::find_if(assets_embarques(), [](const AssetEmbarque& a) {
    return a.chemin.starts_with("/assets/index-") && a.chemin.ends_with(".js");
  });
  ASSERT_NE(script, assets_embarques().end());
  const auto premiere = wifi::servir_interface(script->chemin, std::nullopt);
  const auto seconde = wifi::servir_interface(script->chemin, std::nullopt);
  ASSERT_EQ(premiere.code, 200);
  EXPECT_EQ(premiere.corps.size(), script->taille);
  EXPECT_EQ(premiere.corps, chercher_asset(script->chemin)->octets);
  EXPECT_EQ(seconde.corps, premiere.corps);
  EXPECT_EQ(seconde.type, premiere.type);
  // Serving through the interface route is expected to leave the script in the global cache.
  EXPECT_GE(cache_assets().octets_gardes(), script->taille);
}

TEST(CacheAssets, DecompresseUneFoisEtGardeAuPlusSaTaille) {
  Compteur compteur{.taille = 40};
  CacheAssets cache(100, std::ref(compteur));
  // Two 40-byte files fit in 100 bytes, so the repeat lookups are hits and the loader runs only
  // twice.
  for (const char* chemin : {"/a", "/b", "/a", "/b"}) EXPECT_EQ(cache.chercher(chemin)->octets, std::string(40, chemin[1]));
  EXPECT_EQ(compteur.appels, 2);
  // Adding /c would exceed 100 bytes, and /a was used less recently than /b, so /a is dropped,
  // leaving /b and /c at 80 bytes.
  cache.chercher("/c");  // /a, the least recently used, leaves
  EXPECT_EQ(cache.octets_gardes(), 80u);
  cache.chercher("/b");
  EXPECT_EQ(compteur.appels, 3);
  // /b was a hit, so the count stays at 3 until /a has to be loaded again.
  cache.chercher("/a");
  EXPECT_EQ(compteur.appels, 4);
  EXPECT_FALSE(cache.chercher("/absent"));
  // A missing file is not cached, so each of the two lookups calls the loader.
  EXPECT_FALSE(cache.chercher("/absent"));
  EXPECT_EQ(compteur.appels, 6);
}

TEST(CacheAssets, FichierPlusGrandQueLeCacheServiSansEtreGarde) {
  Compteur compteur{.taille = 200};
  CacheAssets cache(100, std::ref(compteur));
  EXPECT_EQ(cache.chercher("/g")->octets.size(), 200u);
  EXPECT_EQ(cache.octets_gardes(), 0u);
}

TEST(CacheAssets, ToutesLesTachesRecoiventLesMemesOctets) {
  Compteur compteur{.taille = 1000};
  // Only two of the four 1000-byte files fit in 2500 bytes, so the threads keep evicting and
  // reloading while they compete.
  CacheAssets cache(2500, std::ref(compteur));
  std::atomic<int> erreurs = 0;
  std::vector<std::jthread> taches;
  for (int t = 0; t < 8; ++t)
    taches.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        const std::string chemin = "/" + std::string(1, static_cast<char>('a' + (i + t) % 4));
        if (cache.chercher(chemin)->octets != std::string(1000, chemin[1])) ++erreurs;
      }
    });
  // Clearing the jthreads joins them all before the counts are checked.
  taches.clear();
  EXPECT_EQ(erreurs, 0);
  EXPECT_LE(cache.octets_gardes(), 2500u);
}

}  // namespace
}  // namespace korval::assets
