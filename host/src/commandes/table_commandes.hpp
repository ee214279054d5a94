// The registry of named commands that the interface may call. Each command
// declares its arguments; a call is checked against that declaration before
// any command code runs.
#pragma once

#include <expected>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace korval::commandes {

enum class TypeArgument { texte, booleen, entier };

struct Parametre {
  std::string nom;
  TypeArgument type;
};

// A handler receives arguments that are known to be present and of the declared
// types; it returns the result value, or one French error text.
using Gestionnaire =
    std::function<std::expected<nlohmann::json, std::string>(const nlohmann::json& arguments)>;

class TableCommandes {
public:
  // Refuses a second command of the same name.
  std::expected<void, std::string> enregistrer(std::string nom, std::vector<Parametre> parametres,
                                               Gestionnaire gestionnaire);

  // Runs a command on the JSON text of its argument object; the result is the
  // JSON text of the value returned.
  std::expected<std::string, std::string> executer(std::string_view nom,
                                                   std::string_view arguments_json) const;

  // Every command with its arguments and their types, as
  // {"commande": {"argument": "texte" | "booleen" | "entier"}}.
  nlohmann::json description() const;

private:
  struct Commande {
    std::vector<Parametre> parametres;
    Gestionnaire gestionnaire;
  };
  std::map<std::string, Commande, std::less<>> commandes_;
};

}  // namespace korval::commandes
