#pragma once

#include <functional>

#include "commandes/table_commandes.hpp"

namespace korval::commandes {

// Registers the file and link commands: enregistrer_fichier_local, ouvrir_url_externe.
void enregistrer_commandes_fichiers(TableCommandes& table);

// Registers fermer_fenetre: the page agreed that the window may close (after asking
// about unsaved edits); `fermer` closes it from whatever thread runs the command.
void enregistrer_commande_fenetre(TableCommandes& table, std::function<void()> fermer);

}  // namespace korval::commandes
