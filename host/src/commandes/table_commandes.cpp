#include "commandes/table_commandes.hpp"

namespace korval::commandes {
namespace {

std::string_view nom_type(TypeArgument type) {
  switch (type) {
    case TypeArgument::texte: return "texte";
    case TypeArgument::booleen: return "booleen";
    case TypeArgument::entier: return "entier";
  }
  return "";
}

std::string_view type_attendu(TypeArgument type) {
  switch (type) {
    case TypeArgument::texte: return "un texte";
    case TypeArgument::booleen: return "un booléen";
    case TypeArgument::entier: return "un nombre entier";
  }
  return "";
}

bool est_du_type(const nlohmann::json& valeur, TypeArgument type) {
  switch (type) {
    case TypeArgument::texte: return valeur.is_string();
    case TypeArgument::booleen: return valeur.is_boolean();
    case TypeArgument::entier: return valeur.is_number_integer();
  }
  return false;
}

}  // namespace

std::expected<void, std::string> TableCommandes::enregistrer(std::string nom,
                                                             std::vector<Parametre> parametres,
                                                             Gestionnaire gestionnaire) {
  if (commandes_.contains(nom)) return std::unexpected("Commande déjà enregistrée : " + nom);
  commandes_.emplace(std::move(nom), Commande{std::move(parametres), std::move(gestionnaire)});
  return {};
}

std::expected<std::string, std::string> TableCommandes::executer(
    std::string_view nom, std::string_view arguments_json) const {
  const auto trouvee = commandes_.find(nom);
  if (trouvee == commandes_.end())
    return std::unexpected("Commande inconnue : " + std::string(nom));

  const auto arguments = nlohmann::json::parse(arguments_json, nullptr, false);
  if (!arguments.is_object())
    return std::unexpected("Arguments invalides pour " + std::string(nom) +
                           " : un objet JSON est attendu");

  for (const auto& parametre : trouvee->second.parametres) {
    const auto valeur = arguments.find(parametre.nom);
    if (valeur == arguments.end())
      return std::unexpected("Argument manquant pour " + std::string(nom) + " : " +
                             parametre.nom);
    if (!est_du_type(*valeur, parametre.type))
      return std::unexpected("Argument invalide pour " + std::string(nom) + " : " +
                             parametre.nom + " doit être " +
                             std::string(type_attendu(parametre.type)));
  }

  auto resultat = trouvee->second.gestionnaire(arguments);
  if (!resultat) return std::unexpected(resultat.error());
  // Replace rather than throw on text that is not valid UTF-8 (a path, a system message).
  return resultat->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json TableCommandes::description() const {
  auto description = nlohmann::json::object();
  for (const auto& [nom, commande] : commandes_) {
    auto arguments = nlohmann::json::object();
    for (const auto& parametre : commande.parametres)
      arguments[parametre.nom] = nom_type(parametre.type);
    description[nom] = arguments;
  }
  return description;
}

}  // namespace korval::commandes
