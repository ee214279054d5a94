#include "commandes/lien_externe.hpp"

#include "plateforme/plateforme.hpp"

namespace korval::commandes {

bool lien_autorise(std::string_view url) { return url.starts_with(kPrefixeLienAutorise); }

std::expected<void, std::string> ouvrir_url_externe(const std::string& url) {
  if (!lien_autorise(url)) return std::unexpected(std::string(kRefusLien));
  if (auto ouvert = plateforme::ouvrir_avec_programme_par_defaut(url); !ouvert)
    return std::unexpected("Ouverture externe impossible : " + ouvert.error());
  return {};
}

}  // namespace korval::commandes
