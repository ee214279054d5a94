import { describe, expect, it } from 'vitest';
import { preferencesVides, reglerColonne, reglerDensite } from '../documents/alignement';
import {
  appliquerMembre,
  attributsAlignement,
  cibleCellule,
  cibleEnTete,
  libelleCible,
  premiereCible,
  reglageAffiche,
  type CibleAlignement,
  type MembreAlignement,
  type Portee,
} from './alignement-liste';
import { moduleParId } from '../domaine/catalogue';

const module1 = moduleParId('module1')!;
const montant = module1.champs.find((champ) => champ.cle === 'montant_total')!;
const enTete = cibleEnTete(module1, 'montant_total');
const cellule = cibleCellule(module1, 'f9', 2, 'montant_total');

describe('cible de la barre d’alignement', () => {
  it.each([
    [null, 'Cliquez sur une cellule du tableau'],
    [enTete, `En-tête · ${montant.libelle}`],
    [cellule, `Ligne 3 · ${montant.libelle}`],
  ])('%j → %s', (cible, attendu) => {
    expect(libelleCible(cible)).toBe(attendu);
  });

  it('la première cible est la première colonne de la première fiche listée', () => {
    expect(premiereCible(module1, [])).toBeNull();
    expect(premiereCible(module1, [{ id: 'a' }, { id: 'b' }])).toMatchObject({ ligneId: 'a', cle: 'code_bien', enTete: false, numeroLigne: 1 });
  });
});

describe('un bouton de la barre', () => {
  const base = reglerDensite(preferencesVides(), 'confort');
  it.each<[string, CibleAlignement | null, Portee, MembreAlignement, object]>([
    ['sans cible, une marge règle la densité', null, 'cellule', { pad: 'compact' }, { densiteGlobale: 'compact', colonnes: {}, cellules: {} }],
    ['sans cible, un alignement ne fait rien', null, 'colonne', { h: 'right' }, base],
    ['portée colonne', cellule, 'colonne', { h: 'center' }, { ...base, colonnes: { montant_total: { h: 'center' } } }],
    ['portée cellule', cellule, 'cellule', { v: 'top' }, { ...base, cellules: { 'f9::montant_total': { v: 'top' } } }],
    ['en-tête en portée cellule', enTete, 'cellule', { pad: 'compact' }, { ...base, cellules: { '__header__::montant_total': { pad: 'compact' } } }],
  ])('%s', (_cas, cible, portee, membre, attendu) => {
    expect(appliquerMembre(base, cible, portee, membre)).toEqual(attendu);
  });
});

describe('réglage mis en évidence et dessin d’une cellule', () => {
  it('sans cible : gauche, milieu et la densité du tableau', () => {
    expect(reglageAffiche(module1, reglerDensite(preferencesVides(), 'compact'), null)).toEqual({ h: 'left', v: 'middle', pad: 'compact' });
  });

  it('avec une cible : son réglage résolu, colonne comprise', () => {
    const preferences = reglerColonne(preferencesVides(), 'montant_total', { v: 'bottom' });
    expect(reglageAffiche(module1, preferences, cellule)).toEqual({ h: 'right', v: 'bottom', pad: 'normal' });
  });

  it('attributs et style d’une cellule', () => {
    expect(attributsAlignement({ h: 'center', v: 'top', pad: 'confort' })).toEqual({
      'data-align-h': 'center',
      'data-align-v': 'top',
      'data-align-pad': 'confort',
      style: { textAlign: 'center', verticalAlign: 'top', padding: '14px 16px' },
    });
  });
});
