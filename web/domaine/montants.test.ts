import { describe, expect, it } from 'vitest';
import { decimalesDevise, estMontant, formaterMontant, formaterSaisieNombre, libelleDevise } from './montants';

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
    [150000.5, 'CDF', `150${NBSP}000,50 CDF`],
    [0.05, 'CDF', '0,05 CDF'],
    [-2.505, 'CDF', '-2,50 CDF'],
    [150000.5, 'FCFA', `150${NBSP}001 FCFA`],
    [999999999999, undefined, `999${NBSP}999${NBSP}999${NBSP}999 FCFA`],
    [1e15, undefined, `1${NBSP}000${NBSP}000${NBSP}000${NBSP}000${NBSP}000 FCFA`],
    [1e21, undefined, 'Montant hors limites'],
    [-1e300, 'CDF', 'Montant hors limites'],
    [1e14, 'CDF', 'Montant hors limites'],
  ])('%j (%s) → %j', (valeur, devise, attendu) => {
    expect(formaterMontant(valeur, devise)).toBe(attendu);
  });
});

describe('decimalesDevise', () => {
  it.each([
    ['FCFA', 0],
    ['CDF', 2],
    [' CDF ', 2],
    ['USD', 0],
    ['', 0],
  ])('%j → %i', (devise, decimales) => {
    expect(decimalesDevise(devise)).toBe(decimales);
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

describe('formaterSaisieNombre', () => {
  it.each<[unknown, boolean, string]>([
    [1234567, false, '1 234 567'],
    [1234567.89, false, '1 234 567,89'],
    [1234567.89, true, '1234567.89'],
    [-1500, false, '-1 500'],
    [1e21, false, '1 000 000 000 000 000 000 000'],
    [1e21, true, '1000000000000000000000'],
    [1e-7, false, '0,0000001'],
    ['', false, ''],
    [null, false, ''],
    ['150000,50', false, '150000,50'],
    ['abc', false, 'abc'],
  ])('%j (en saisie : %s) → %j', (valeur, enSaisie, attendu) => {
    expect(formaterSaisieNombre(valeur, enSaisie)).toBe(attendu);
  });
});
