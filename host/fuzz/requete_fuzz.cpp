// libFuzzer target: the request reader on any bytes, delivered in pieces whose
// size the input's first byte chooses, as a slow or odd client would send them.
#include <cstdint>
#include <cstdlib>

#include "flux_memoire.hpp"
#include "wifi/requete.hpp"
#include "wifi/texte.hpp"

using namespace korval::wifi;

namespace {

void exiger(bool condition) {
  if (!condition) std::abort();
}

bool sans_blanc(std::string_view mot) {
  return !mot.empty() && mot.find_first_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::size_t morceau = donnees[0] == 0 ? kTailleMorceau : donnees[0];
  const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  std::vector<std::string> morceaux;
  for (std::size_t i = 0; i < octets.size(); i += morceau)
    morceaux.emplace_back(octets.substr(i, morceau));

  tests::FluxMemoire flux(std::move(morceaux));
  if (const auto requete = lire_requete(flux)) {
    exiger(sans_blanc(requete->methode));
    exiger(requete->longueur <= kCorpsMax && requete->corps.size() <= requete->longueur);
    exiger(reparer_utf8(requete->chemin) == requete->chemin);
    exiger(rogner(requete->jeton) == requete->jeton);
  }
  exiger(lire_longueur(octets) <= kCorpsMax);
  const std::string chemin = decoder_chemin(octets);
  exiger(reparer_utf8(chemin) == chemin);
  return 0;
}
