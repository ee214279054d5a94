#pragma once

#include "commandes/table_commandes.hpp"

namespace korval::commandes {

// Registers the file and link commands: enregistrer_fichier_local, ouvrir_url_externe.
void enregistrer_commandes_fichiers(TableCommandes& table);

}  // namespace korval::commandes
