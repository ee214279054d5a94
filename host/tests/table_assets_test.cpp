#include "assets/table_assets.hpp"

#include <gtest/gtest.h>
#include <regex>

#include "assets/types_contenu.hpp"

namespace korval::assets {
namespace {

TEST(TableAssets, LaRacineEtIndexDonnentLaPageDeDepart) {
  const auto racine = chercher_asset("/");
  const auto index = chercher_asset("/index.html");
  ASSERT_TRUE(racine && index);
  EXPECT_EQ(racine->octets, index->octets);
  EXPECT_EQ(index->type_contenu, "text/html; charset=utf-8");
  EXPECT_NE(index->octets.find("<div id=\"root\"></div>"), std::string::npos);
}

TEST(TableAssets, CheminInconnuNeDonneRien) {
  for (const char* chemin : {"/inconnu.js", "index.html", "/INDEX.HTML", "/assets", "/assets/",
                             "/../index.html", "//index.html", ""})
    EXPECT_FALSE(chercher_asset(chemin).has_value()) << chemin;
}

TEST(TableAssets, ToutFichierReferenceParLaPageEstEmbarque) {
  const std::string page = chercher_asset("/index.html")->octets;
  const std::regex reference(R"#((?:href|src)="\./([^"]+)")#");
  int references = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), reference); it != std::sregex_iterator(); ++it) {
    std::string chemin = (*it)[1].str();
    chemin.insert(0, 1, '/');
    SCOPED_TRACE(chemin);
    const auto asset = chercher_asset(chemin);
    ASSERT_TRUE(asset.has_value());
    EXPECT_FALSE(asset->octets.empty());
    ++references;
  }
  EXPECT_GT(references, 0);
  EXPECT_TRUE(std::regex_search(page, std::regex(R"(src="\./assets/index-[^"]+\.js")")));
  EXPECT_TRUE(std::regex_search(page, std::regex(R"(href="\./assets/index-[^"]+\.css")")));
}

TEST(TableAssets, ChaqueFichierSeDecompresseASaTailleEtSonType) {
  for (const auto& entree : assets_embarques()) {
    SCOPED_TRACE(std::string(entree.chemin));
    const auto asset = chercher_asset(entree.chemin);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->octets.size(), entree.taille);
    EXPECT_EQ(asset->type_contenu, type_contenu(entree.chemin));
  }
}

TEST(TypesContenu, SelonLaFinDuNom) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-a1.js", "application/javascript; charset=utf-8"},
      {"/module.MJS", "application/javascript; charset=utf-8"},
      {"/assets/index-a1.css", "text/css; charset=utf-8"},
      {"/icones/accueil.svg", "image/svg+xml"},
      {"/icon-192.PNG", "image/png"},
      {"/photo.jpg", "image/jpeg"},
      {"/photo.jpeg", "image/jpeg"},
      {"/.vite/manifest.json", "application/json; charset=utf-8"},
      {"/police.woff2", "font/woff2"},
      {"/favicon.ico", "image/x-icon"},
      {"/notes.txt", "application/octet-stream"},
      {"js", "application/octet-stream"},
      {".js", "application/javascript; charset=utf-8"},
  };
  for (const auto& [nom, type] : cas) EXPECT_EQ(type_contenu(nom), type) << nom;
}

}  // namespace
}  // namespace korval::assets
