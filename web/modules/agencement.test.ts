import { describe, expect, it } from 'vitest';
import { agencerFormulaire, attributsAgencement, colonnesMobiles, repartirPourcentages } from './agencement';
import { moduleParId } from '../domaine/catalogue';
import { champsFormulaire } from '../domaine/liens';
import type { DefinitionChamp } from '../domaine/types';

/** The rows of a layout as "cle %, cle % / cle % …". */
function lignes(champs: readonly DefinitionChamp[]): string {
  const agencement = Object.values(agencerFormulaire(champs));
  const parLigne: string[][] = [];
  for (const { cle, pourcentage, ligneIndex } of agencement) (parLigne[ligneIndex] ??= []).push(`${cle} ${pourcentage}`);
  return parLigne.map((ligne) => ligne.join(', ')).join(' / ');
}

const demiColonnes = (champs: readonly DefinitionChamp[]) =>
  Object.entries(colonnesMobiles(champs))
    .filter(([, colonne]) => colonne === 'half')
    .map(([cle]) => cle);

describe('formulaires des cinq modules', () => {
  it.each([
    [
      'module1',
      'code_bien 29, date_mise_location 28, type_logement 43 / designation_bien 40, quartier_adresse 30, surface_pieces 20, quantite 10 / prix_unitaire 34, montant_total 33, montant_verse 33 / reste_a_payer 50, statut 50 / observations 100',
      ['reste_a_payer', 'statut'],
    ],
    [
      'module2',
      'code_bail 22, date_entree 22, date_echeance_bail 22, logement_occupe 34 / locataire_nom 40, telephone_locataire 20, piece_identite 30, quantite 10 / prix_unitaire 34, montant_total 33, montant_verse 33 / reste_a_payer 50, statut 50 / observations 100',
      ['code_bail', 'date_entree', 'reste_a_payer', 'statut'],
    ],
    [
      'module3',
      'code_quittance 22, date_echeance 22, date_paiement 22, logement_locataire 34 / periode_loyer 25, mode_reglement 38, quantite 12, prix_unitaire 25 / montant_total 25, montant_verse 25, reste_a_payer 25, statut 25 / observations 100',
      [],
    ],
    [
      'module4',
      'code_travaux 20, date_intervention 20, logement_concerne 30, nature_travaux 30 / imputation 34, artisan_prestataire 33, quantite 11, prix_unitaire 22 / montant_total 25, montant_verse 25, reste_a_payer 25, statut 25 / observations 100',
      ['reste_a_payer', 'statut'],
    ],
    [
      'module5',
      'code_bilan 22, date_operation 22, date_echeance 22, logement_concerne 34 / categorie_fiscale 34, organisme_reference 33, quantite 11, prix_unitaire 22 / montant_total 25, montant_verse 25, reste_a_payer 25, statut 25 / observations 100',
      ['code_bilan', 'date_operation'],
    ],
  ])('%s : lignes et demi-colonnes sur téléphone', (id, rangees, demi) => {
    const champs = champsFormulaire(moduleParId(id)!);
    expect(lignes(champs)).toBe(rangees);
    expect(demiColonnes(champs)).toEqual(demi);
  });
});

const champ = (cle: string, type: DefinitionChamp['type'], court = false): DefinitionChamp => ({
  cle,
  libelle: cle,
  type,
  ...(court ? { court } : {}),
});

describe('agencerFormulaire', () => {
  it.each([
    ['trois champs modérés', [champ('a', 'date'), champ('b', 'date'), champ('c', 'date')], 'a 34, b 33, c 33'],
    [
      'une zone de texte coupe la ligne et reste seule',
      [champ('a', 'date'), champ('notes', 'textarea'), champ('b', 'date'), champ('c', 'date')],
      'a 100 / notes 100 / b 50, c 50',
    ],
    [
      'un champ seul rejoint la ligne précédente tant qu’elle pèse au plus 115',
      [champ('nom_complet', 'texte'), champ('adresse', 'texte'), champ('ville', 'texte'), champ('pays', 'texte')],
      'nom_complet 37, adresse 27, ville 18, pays 18',
    ],
    [
      'un champ seul après une ligne de quatre emmène le dernier',
      [champ('a', 'date'), champ('b', 'date'), champ('c', 'date'), champ('d', 'date'), champ('e', 'date')],
      'a 34, b 33, c 33 / d 50, e 50',
    ],
    [
      'pas d’équilibrage derrière une zone de texte',
      [champ('notes', 'textarea'), champ('a', 'date')],
      'notes 100 / a 100',
    ],
  ])('%s', (_cas, champs, rangees) => {
    expect(lignes(champs)).toBe(rangees);
  });
});

describe('repartirPourcentages', () => {
  it.each([
    [[20, 20, 20], [34, 33, 33]],
    [[20, 20, 30], [29, 28, 43]],
    [[40, 30, 20, 10], [40, 30, 20, 10]],
    [[20], [100]],
    [[0, 0, 0], [34, 33, 33]],
    [[20, 30, 10, 20], [25, 38, 12, 25]],
    [[100, 10, 10], [80, 10, 10]],
    [[45, 45, 5, 5, 5], [38, 38, 10, 10, 10]],
  ])('%j donne %j', (poids, pourcentages) => {
    expect(repartirPourcentages(poids)).toEqual(pourcentages);
  });
});

describe('attributsAgencement', () => {
  it('porte pourcentage, profil, ligne et colonne mobile', () => {
    expect(attributsAgencement({ pourcentage: 29, profil: 'modere', ligneIndex: 2 }, 'half')).toEqual({
      'data-ratio-pct': '29',
      'data-profil-largeur': 'modere',
      'data-ligne-form': '2',
      'data-mob-col': 'half',
      style: { '--korval-ratio': '29' },
    });
  });
});
