import { describe, expect, it } from 'vitest';
import { profilLargeur } from './profils';
import type { DefinitionChamp } from '../domaine/types';

const champ = (cle: string, type: DefinitionChamp['type'], autres: Partial<DefinitionChamp> = {}): DefinitionChamp => ({
  cle,
  libelle: cle,
  type,
  ...autres,
});

describe('profilLargeur', () => {
  it.each<[string, DefinitionChamp, string, number]>([
    ['A zone de texte', champ('details', 'textarea'), 'pleine_largeur', 100],
    ['A clé de remarque', champ('Remarques_Visite', 'texte'), 'pleine_largeur', 100],
    ['B clé exacte', champ('Etage', 'texte'), 'compact', 10],
    ['B clé presque exacte', champ('etages', 'texte'), 'genereux', 30],
    ['B préfixe nb_', champ('nb_pieces', 'texte'), 'compact', 10],
    ['B préfixe sans suite', champ('nombre_', 'texte'), 'genereux', 30],
    ['B mot « age » du libellé', champ('x', 'texte', { libelle: 'Age du locataire' }), 'compact', 10],
    ['B « âge » accentué ne compte pas', champ('x', 'texte', { libelle: 'Âge du locataire' }), 'genereux', 30],
    ['C entier de comptage', champ('pieces', 'entier'), 'compact', 10],
    ['C entier de mesure', champ('surface_m2', 'entier'), 'modere', 20],
    ['D montant', champ('loyer', 'montant'), 'modere', 20],
    ['D statut', champ('etat_general', 'statut'), 'modere', 20],
    ['E code', champ('CODE_bien', 'texte'), 'modere', 20],
    ['F choix à option longue', champ('x', 'select', { options: ['Une option de vingt-cinq c'] }), 'genereux', 30],
    ['F choix de liste P', champ('categorie', 'select', { options: ['A'] }), 'genereux', 30],
    ['F choix court', champ('x', 'select', { options: ['Option de vingt-quatre c'] }), 'modere', 20],
    ['G liste N', champ('designation_bien', 'texte'), 'etendu', 40],
    ['G nom complet', champ('x', 'texte', { libelle: 'Nom complet du garant' }), 'etendu', 40],
    ['H liste P', champ('quartier_adresse', 'texte'), 'genereux', 30],
    ['H mot « adresse »', champ('x', 'texte', { libelle: 'Adresse', court: true }), 'genereux', 30],
    ['I liste V', champ('telephone_garant', 'texte'), 'modere', 20],
    ['I mot « téléphone »', champ('x', 'texte', { libelle: 'Telephone du garant' }), 'modere', 20],
    ['I « localité » accentué ne compte pas', champ('x', 'texte', { libelle: 'Localité' }), 'genereux', 30],
    ['J court', champ('x', 'texte', { court: true }), 'modere', 20],
    ['K autre', champ('x', 'texte'), 'genereux', 30],
  ])('%s', (_regle, definition, profil, poidsBase) => {
    expect(profilLargeur(definition)).toEqual({ profil, poidsBase });
  });
});
