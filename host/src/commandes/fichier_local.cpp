#include "commandes/fichier_local.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "commandes/base64.hpp"
#include "commandes/nettoyer_nom.hpp"
#include "plateforme/plateforme.hpp"

namespace korval::commandes {
namespace {

constexpr std::array<std::string_view, 3> kExtensionsPermises = {".pdf", ".csv", ".json"};
constexpr std::array<std::string_view, 2> kExtensionsOuvertes = {".pdf", ".csv"};
constexpr int kVariantesMax = 1000;

// The name's extension in ASCII lower case ("" without one).
std::string extension(const std::filesystem::path& nom) {
  std::string texte = nom.extension().string();
  std::ranges::transform(texte, texte.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return texte;
}

bool parmi(std::string_view valeur, std::span<const std::string_view> liste) {
  return std::ranges::find(liste, valeur) != liste.end();
}

// "bail.pdf", then "bail (2).pdf", "bail (3).pdf"…
std::filesystem::path variante(const std::filesystem::path& nom, int rang) {
  if (rang == 1) return nom;
  return nom.stem().string() + " (" + std::to_string(rang) + ")" + nom.extension().string();
}

// Writes the first free name; the path written.
std::expected<std::filesystem::path, std::string> creer_sous_nom_libre(
    const std::filesystem::path& dossier, const std::filesystem::path& nom,
    std::string_view octets) {
  for (int rang = 1; rang <= kVariantesMax; ++rang) {
    const auto chemin = dossier / variante(nom, rang);
    auto cree = plateforme::creer_fichier(chemin, octets);
    if (cree) return chemin;
    if (!cree.error().existe) return std::unexpected("Écriture fichier impossible : " + cree.error().message);
  }
  return std::unexpected("Écriture fichier impossible : trop de fichiers portent déjà ce nom.");
}

}  // namespace

std::filesystem::path dossier_base_documents() {
  if (auto profil = plateforme::dossier_profil()) return *profil / "Documents";
  if (auto local = plateforme::dossier_donnees_locales()) return *local;
  return plateforme::dossier_temporaire();
}

std::expected<std::string, std::string> enregistrer_fichier_local(
    const DemandeEnregistrement& demande) {
  const std::filesystem::path nom = nettoyer_nom(demande.nom_fichier, "document-korval.pdf");
  const std::string type = extension(nom);
  if (!parmi(type, kExtensionsPermises)) return std::unexpected(std::string(kRefusType));

  // Decode before touching the disk: bad content creates no folder.
  auto octets = decoder_base64(demande.contenu_base64);
  if (!octets) return std::unexpected(octets.error());

  const auto dossier = dossier_base_documents() / kDossierApplication;
  if (auto cree = plateforme::creer_dossiers(dossier); !cree)
    return std::unexpected("Création dossier impossible : " + cree.error());

  const auto chemin = creer_sous_nom_libre(dossier, nom, *octets);
  if (!chemin) return std::unexpected(chemin.error());
  if (demande.ouvrir_apres && parmi(type, kExtensionsOuvertes))
    (void)plateforme::ouvrir_avec_programme_par_defaut(chemin->string());
  return chemin->string();
}

}  // namespace korval::commandes
