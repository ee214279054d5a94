import { describe, expect, it } from 'vitest';
import { estMontant, formaterMontant, formaterSaisieNombre, libelleDevise, lireSaisieNombre } from './montants';

const NBSP = '\u00a0';

describe('formaterMontant', () => {
  it.each<[unknown, string | undefined, string]>([
    [1500000, undefined, `1${NBSP}500${NBSP}000 FCFA`],
    [1234, undefined, `1${NBSP}234 FCFA`],
    [-2500, undefined, `-2${NBSP}500 FCFA`],
    [12, 'CDF', '12 CDF'],
    [0.5, undefined, '1 FCFA'],
    [-0.5, undefined, '0 FCFA'],
    [999.5, undefined, `1${NBSP}000 FCFA`],
    [-2.5, undefined, '-2 FCFA'],
    [-0.4, undefined, '0 FCFA'],
    [null, 'CDF', '0 CDF'],
    [undefined, undefined, '0 FCFA'],
    ['', undefined, '0 FCFA'],
    ['12 500', undefined, '0 FCFA'],
    ['abc', undefined, '0 FCFA'],
    ['840000', undefined, `840${NBSP}000 FCFA`],
    [Infinity, undefined, '0 FCFA'],
    [999, undefined, '999 FCFA'],
  ])('%j (%s) → %j', (valeur, devise, attendu) => {
    expect(formaterMontant(valeur, devise)).toBe(attendu);
  });
});

describe('estMontant', () => {
  it.each([
    ['prix_unitaire', 'montant', true],
    ['montant_total', 'calcule', true],
    ['reste_a_payer', 'calcule', true],
    ['cout_estime', 'calcule', true],
    ['Total', 'calcule', false],
    ['quantite', 'entier', false],
    ['montant_total', 'texte', false],
  ])('%s de type %s → %s', (cle, type, attendu) => {
    expect(estMontant(cle, type)).toBe(attendu);
  });
});

describe('libelleDevise', () => {
  it.each([
    ['Loyer (XAF)', true, 'FCFA', 'Loyer (FCFA)'],
    ['Montant (FCFA) (FCFA)', true, 'FCFA', 'Montant (FCFA)'],
    ['Loyer mensuel', true, 'FCFA', 'Loyer mensuel (FCFA)'],
    ['Caution ( f  cfa )', false, 'FCFA', 'Caution'],
    ['Prix (cdf)   total', true, 'CDF', 'Prix total (CDF)'],
    ['Prix (USD) (EUR) (XOF)', false, 'FCFA', 'Prix'],
    ['Frais', true, '  ', 'Frais (FCFA)'],
  ])('%j → %j', (libelle, montant, devise, attendu) => {
    expect(libelleDevise(libelle, montant, devise)).toBe(attendu);
  });
});

describe('saisie des nombres', () => {
  it.each<[unknown, boolean, string]>([
    [1234567.89, false, '1 234 567'],
    [1234567.89, true, '1234567.89'],
    [-1500, false, '-1 500'],
    ['', false, ''],
    [null, false, ''],
    ['12 500,75', false, '12 500'],
    ['abc', false, 'abc'],
  ])('formaterSaisieNombre(%j, %s) → %j', (valeur, enSaisie, attendu) => {
    expect(formaterSaisieNombre(valeur, enSaisie)).toBe(attendu);
  });

  it.each<[string, number | '']>([
    ['1.000.000', 1000000],
    ['12 500,75', 1250075],
    [`12${NBSP}500`, 12500],
    ['-300', -300],
    ['-', ''],
    ['', ''],
    ['abc', ''],
    ['1-2', ''],
  ])('lireSaisieNombre(%j) → %j', (texte, attendu) => {
    expect(lireSaisieNombre(texte)).toBe(attendu);
  });
});
