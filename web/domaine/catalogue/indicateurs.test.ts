import { describe, expect, it } from 'vitest';
import type { Fiche } from '../types';
import { indicateursMontants, libelleTotal } from './indicateurs';
import { indicateursTravaux, partsImputation } from './parts-travaux';

describe('libelleTotal', () => {
  it.each([
    ['Dépôt exigé', 'Total dépôt exigé'],
    ['Total loyer dû', 'Total loyer dû'],
    ["total dépôt d'entrée", "Total dépôt d'entrée"],
    ['Montant total', 'Montant total'],
    ['Coût TOTAL TTC', 'Coût TOTAL TTC'],
    ['Totalité versée', 'Total totalité versée'],
    ['  Loyers  ', 'Total loyers'],
  ])('%j → %j', (libelle, attendu) => {
    expect(libelleTotal(libelle)).toBe(attendu);
  });
});

describe('indicateursMontants', () => {
  it.each([
    ['a_recouvrer', 'Reste à recouvrer'],
    ['a_payer', 'Reste à payer'],
  ] as const)('names the balance %s « %s »', (sens, libelle) => {
    expect(indicateursMontants('Coût', sens).map((indicateur) => indicateur.libelle)).toEqual(['Total coût', libelle]);
  });
});

describe('partsImputation', () => {
  it.each([
    ['À la charge du bailleur', { bailleur: 1, locataire: 0, caution: 0 }],
    ['À la charge du locataire', { bailleur: 0, locataire: 1, caution: 0 }],
    ['Partagé bailleur / locataire', { bailleur: 0.5, locataire: 0.5, caution: 0 }],
    ['Retenu sur caution', { bailleur: 0, locataire: 0, caution: 1 }],
    ['retenu sur dépôt', { bailleur: 0, locataire: 0, caution: 1 }],
    ['PARTAGE', { bailleur: 0.5, locataire: 0.5, caution: 0 }],
    ['', { bailleur: 1, locataire: 0, caution: 0 }],
    [undefined, { bailleur: 1, locataire: 0, caution: 0 }],
  ])('%j → %j', (imputation, parts) => {
    expect(partsImputation(imputation)).toEqual(parts);
  });
});

describe('indicateursTravaux', () => {
  const travaux = (imputation: string, montant_total: number, reste_a_payer: number, statut = 'En cours'): Fiche => ({
    imputation,
    montant_total,
    reste_a_payer,
    statut,
  });
  const fiches = [
    travaux('À la charge du bailleur', 100000, 40000),
    travaux('Partagé bailleur / locataire', 60000, 20000),
    travaux('À la charge du locataire', 30000, 30000),
    travaux('Retenu sur caution', 25000, 0),
    travaux('À la charge du bailleur', 500000, 500000, 'Annulée'),
  ];

  it('splits costs and balances by who pays, leaving cancelled works out', () => {
    expect(indicateursTravaux('a_payer').map((indicateur) => [indicateur.libelle, indicateur.formule(fiches)])).toEqual([
      ['Coût à la charge du bailleur', 130000],
      ['Reste à payer', 50000],
      ['Part du locataire', 60000],
      ['Retenu sur caution', 25000],
    ]);
  });
});
