#include "wifi/fichiers_interface.hpp"

#include <algorithm>

#include "assets/cache_assets.hpp"
#include "assets/types_contenu.hpp"
#include "plateforme/plateforme.hpp"
#include "wifi/texte.hpp"

namespace korval::wifi {
namespace {

constexpr std::string_view kPageJointure = "/rejoindre-equipe";

bool donne_la_page_de_depart(std::string_view chemin) {
  return chemin == "/" || chemin == kPageJointure ||
         (chemin.starts_with(kPageJointure) &&
          chemin.substr(kPageJointure.size()).starts_with('/'));
}

bool nomme_un_fichier(std::string_view chemin) {
  const std::size_t barre = chemin.rfind('/');
  const std::string_view segment =
      barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
  return segment.find('.') != std::string_view::npos;
}

Reponse page_de_depart(const DossierSecours& dossier_secours) {
  const auto page = chercher_fichier("index.html", dossier_secours);
  if (!page) return reponse_texte(404, "index.html introuvable");
  return {200, std::string(kTypeHtml), marquer_page(reparer_utf8(page->octets))};
}

// A file of the development build, only when its real path (links resolved) lies
// inside the folder's real path: a link in the folder never leads out of it.
std::optional<FichierInterface> fichier_de_secours(const std::filesystem::path& dossier,
                                                   std::string_view reste) {
  std::error_code erreur;
  const auto racine = std::filesystem::canonical(dossier, erreur);
  if (erreur) return std::nullopt;
  const auto reel = std::filesystem::canonical(racine / reste, erreur);
  if (erreur) return std::nullopt;
  if (std::mismatch(racine.begin(), racine.end(), reel.begin(), reel.end()).first != racine.end())
    return std::nullopt;
  auto octets = plateforme::lire_fichier(reel);
  if (!octets) return std::nullopt;
  return FichierInterface{std::move(*octets), std::string(assets::type_contenu(reste))};
}

}  // namespace

std::optional<FichierInterface> chercher_fichier(std::string_view chemin,
                                                 const DossierSecours& dossier_secours) {
  const std::size_t debut = chemin.find_first_not_of('/');
  const std::string_view reste = debut == std::string_view::npos ? "" : chemin.substr(debut);
  if (reste.find("..") != std::string_view::npos) return std::nullopt;

  std::string chemin_asset(1, '/');
  chemin_asset.append(reste);
  if (auto asset = assets::cache_assets().chercher(chemin_asset))
    return FichierInterface{std::move(asset->octets), std::string(asset->type_contenu)};
  if (!dossier_secours) return std::nullopt;
  return fichier_de_secours(*dossier_secours, reste);
}

std::string marquer_page(std::string_view page) {
  constexpr std::string_view kFinTete = "</head>";
  if (page.find(kFinTete) == std::string_view::npos)
    return std::string(kMetaHoteWifi) + std::string(page);
  std::string marquee;
  std::size_t debut = 0;
  for (std::size_t trouve; (trouve = page.find(kFinTete, debut)) != std::string_view::npos;
       debut = trouve + kFinTete.size()) {
    marquee.append(page.substr(debut, trouve - debut));
    marquee.append(kMetaHoteWifi);
    marquee.append(kFinTete);
  }
  marquee.append(page.substr(debut));
  return marquee;
}

Reponse servir_interface(std::string_view chemin, const DossierSecours& dossier_secours) {
  if (donne_la_page_de_depart(chemin) || !nomme_un_fichier(chemin))
    return page_de_depart(dossier_secours);
  auto fichier = chercher_fichier(chemin, dossier_secours);
  if (!fichier) return reponse_texte(404, "Not Found");
  return {200, std::move(fichier->type), std::move(fichier->octets)};
}

}  // namespace korval::wifi
