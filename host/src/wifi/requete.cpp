#include "wifi/requete.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "wifi/texte.hpp"

namespace korval::wifi {
namespace {

constexpr std::string_view kFinTete = "\r\n\r\n";

// Reads until the blank line; the bytes read so far, or nothing when the
// connection ends first or the head grows beyond its limit.
std::optional<std::string> lire_jusqu_a_la_ligne_vide(FluxEntrant& flux, std::size_t& fin_tete) {
  std::string lus;
  char morceau[kTailleMorceau];
  while (true) {
    const std::ptrdiff_t recus = flux.lire(morceau, sizeof morceau);
    if (recus <= 0) return std::nullopt;
    const std::size_t depart = lus.size() < 3 ? 0 : lus.size() - 3;
    lus.append(morceau, static_cast<std::size_t>(recus));
    fin_tete = lus.find(kFinTete, depart);
    if (fin_tete != std::string::npos) return lus;
    if (lus.size() > kTeteMax) return std::nullopt;
  }
}

std::string_view sans_retour_chariot(std::string_view ligne) {
  if (ligne.ends_with('\r')) ligne.remove_suffix(1);
  return ligne;
}

bool est_blanc(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::vector<std::string_view> mots(std::string_view ligne) {
  std::vector<std::string_view> resultat;
  std::size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && est_blanc(ligne[i])) ++i;
    const std::size_t debut = i;
    while (i < ligne.size() && !est_blanc(ligne[i])) ++i;
    if (i > debut) resultat.push_back(ligne.substr(debut, i - debut));
  }
  return resultat;
}

std::string jeton_porteur(std::string_view valeur) {
  for (std::string_view prefixe : {"Bearer ", "bearer "})
    if (valeur.starts_with(prefixe)) return std::string(rogner(valeur.substr(prefixe.size())));
  return {};
}

// Header lines after the request line; only authorization and content-length count.
void lire_entetes(std::string_view entetes, Requete& requete) {
  while (!entetes.empty()) {
    const std::size_t fin = entetes.find('\n');
    const std::string_view ligne = sans_retour_chariot(entetes.substr(0, fin));
    entetes = fin == std::string_view::npos ? std::string_view() : entetes.substr(fin + 1);
    const std::size_t deux_points = ligne.find(':');
    if (deux_points == std::string_view::npos) continue;
    const std::string nom = minuscules_ascii(ligne.substr(0, deux_points));
    const std::string_view valeur = rogner(ligne.substr(deux_points + 1));
    if (nom == "authorization")
      requete.jeton = jeton_porteur(valeur);
    else if (nom == "content-length")
      requete.longueur = lire_longueur(valeur);
    else if (nom == "host")
      requete.hote = std::string(valeur);
  }
}

int valeur_hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Requete> lire_tete(FluxEntrant& flux) {
  std::size_t fin_tete = 0;
  auto lus = lire_jusqu_a_la_ligne_vide(flux, fin_tete);
  if (!lus) return std::nullopt;
  const std::string_view tete = std::string_view(*lus).substr(0, fin_tete);

  const std::size_t fin_ligne = tete.find('\n');
  const auto mots_ligne = mots(sans_retour_chariot(tete.substr(0, fin_ligne)));
  if (mots_ligne.size() < 2) return std::nullopt;

  Requete requete;
  requete.methode = mots_ligne[0];
  const std::string_view cible = mots_ligne[1];
  const std::size_t interrogation = cible.find('?');
  requete.chemin = decoder_chemin(cible.substr(0, interrogation));
  if (interrogation != std::string_view::npos) requete.requete = cible.substr(interrogation + 1);
  if (fin_ligne != std::string_view::npos) lire_entetes(tete.substr(fin_ligne + 1), requete);

  requete.corps = lus->substr(fin_tete + kFinTete.size(), requete.longueur);
  return requete;
}

void lire_corps(FluxEntrant& flux, Requete& requete) {
  char morceau[kTailleMorceau];
  while (requete.corps.size() < requete.longueur) {
    const std::ptrdiff_t recus = flux.lire(morceau, sizeof morceau);
    if (recus <= 0) break;
    requete.corps.append(morceau, static_cast<std::size_t>(recus));
  }
  if (requete.corps.size() > requete.longueur) requete.corps.resize(requete.longueur);
}

std::optional<Requete> lire_requete(FluxEntrant& flux) {
  auto requete = lire_tete(flux);
  if (requete) lire_corps(flux, *requete);
  return requete;
}

std::string decoder_chemin(std::string_view brut) {
  std::string octets;
  octets.reserve(brut.size());
  for (std::size_t i = 0; i < brut.size(); ++i) {
    if (brut[i] == '+') {
      octets.push_back(' ');
    } else if (brut[i] == '%' && i + 2 < brut.size() && valeur_hexa(brut[i + 1]) >= 0 &&
               valeur_hexa(brut[i + 2]) >= 0) {
      octets.push_back(static_cast<char>(valeur_hexa(brut[i + 1]) * 16 + valeur_hexa(brut[i + 2])));
      i += 2;
    } else {
      octets.push_back(brut[i]);
    }
  }
  return reparer_utf8(octets);
}

std::size_t lire_longueur(std::string_view valeur) {
  if (valeur.starts_with('+')) valeur.remove_prefix(1);
  if (valeur.empty()) return 0;
  std::size_t longueur = 0;
  for (char c : valeur) {
    if (c < '0' || c > '9') return 0;
    const std::size_t chiffre = static_cast<std::size_t>(c - '0');
    if (longueur > (std::numeric_limits<std::size_t>::max() - chiffre) / 10) return 0;
    longueur = longueur * 10 + chiffre;
  }
  return std::min(longueur, kCorpsMax);
}

}  // namespace korval::wifi
