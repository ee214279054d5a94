import { describe, expect, it } from 'vitest';
import { erreurNombre, lireSaisieNombre, reglesChamp, type ReglesNombre } from './saisie-nombre';

const NBSP = '\u00a0';
const NNBSP = '\u202f';

const FCFA: ReglesNombre = { type: 'montant', devise: 'FCFA' };
const CDF: ReglesNombre = { type: 'montant', devise: 'CDF' };
const ENTIER: ReglesNombre = { type: 'entier', devise: 'CDF' };

const ENTIERS_FRANCS = 'Les montants en FCFA sont des francs entiers.';
const ILLISIBLE = 'Montant illisible : chiffres uniquement, par exemple 150 000.';
const TROP_GRAND = 'Montant trop grand : 999 999 999 999 au plus.';
const NEGATIF = 'Les montants négatifs ne sont pas acceptés.';

describe('lireSaisieNombre', () => {
  it.each<[string, ReglesNombre, number | '']>([
    ['150000', FCFA, 150000],
    ['150 000', FCFA, 150000],
    ['150.000', FCFA, 150000],
    ['1.500.000', FCFA, 1500000],
    ['1,500,000', FCFA, 1500000],
    [`1${NBSP}500${NBSP}000`, FCFA, 1500000],
    [`12${NNBSP}500`, FCFA, 12500],
    ['  0042 ', FCFA, 42],
    ['999 999 999 999', FCFA, 999999999999],
    ['', FCFA, ''],
    ['   ', FCFA, ''],
    ['150000,50', CDF, 150000.5],
    ['150 000,5', CDF, 150000.5],
    ['1.500.000,75', CDF, 1500000.75],
    ['1,500,000.75', CDF, 1500000.75],
    ['12.5', CDF, 12.5],
    [',50', CDF, 0.5],
    ['150,000', CDF, 150000],
    ['1 000', ENTIER, 1000],
    ['-300', { ...FCFA, negatifs: true }, -300],
    ['\u2212 2 500', { ...FCFA, negatifs: true }, -2500],
    ['-', { ...FCFA, negatifs: true }, ''],
    ['-0', FCFA, 0],
  ])('%j (%j) → %j', (texte, regles, valeur) => {
    expect(lireSaisieNombre(texte, regles)).toEqual({ ok: true, valeur });
  });

  it.each<[string, ReglesNombre, string]>([
    ['150000,50', FCFA, ENTIERS_FRANCS],
    ['150 000,00', FCFA, ENTIERS_FRANCS],
    ['150000.5', FCFA, ENTIERS_FRANCS],
    [',50', FCFA, ENTIERS_FRANCS],
    ['2,5', ENTIER, 'Nombre entier attendu, sans virgule.'],
    ['999999999999999999999', FCFA, TROP_GRAND],
    ['1 000 000 000 000', FCFA, TROP_GRAND],
    ['999 999 999 999,50', CDF, TROP_GRAND],
    ['10000000000000', ENTIER, 'Nombre trop grand : 999 999 999 999 au plus.'],
    ['-300', FCFA, NEGATIF],
    ['-', FCFA, NEGATIF],
    ['-3', ENTIER, 'Les nombres négatifs ne sont pas acceptés.'],
    ['abc', FCFA, ILLISIBLE],
    ['12abc', FCFA, ILLISIBLE],
    ['1e6', FCFA, ILLISIBLE],
    ['1-2', FCFA, ILLISIBLE],
    ['150 000 FCFA', FCFA, ILLISIBLE],
    ['15.0000', FCFA, ILLISIBLE],
    ['1 50 000', FCFA, ILLISIBLE],
    ['1  500', FCFA, ILLISIBLE],
    ['1,5,00', CDF, ILLISIBLE],
    ['150,', CDF, ILLISIBLE],
    ['.', CDF, ILLISIBLE],
    ['--5', { ...FCFA, negatifs: true }, ILLISIBLE],
    ['x', ENTIER, 'Nombre illisible : chiffres uniquement, par exemple 12.'],
  ])('refuses %j (%j): %s', (texte, regles, erreur) => {
    expect(lireSaisieNombre(texte, regles)).toEqual({ ok: false, erreur });
  });
});

describe('erreurNombre', () => {
  it.each<[unknown, ReglesNombre, string | undefined]>([
    [150000, FCFA, undefined],
    [150000.5, CDF, undefined],
    ['', FCFA, undefined],
    [undefined, FCFA, undefined],
    ['150 000', FCFA, undefined],
    ['150000,50', FCFA, ENTIERS_FRANCS],
    [150000.5, FCFA, ENTIERS_FRANCS],
    [2.5, ENTIER, 'Nombre entier attendu, sans virgule.'],
    [1e21, FCFA, TROP_GRAND],
    [Infinity, FCFA, TROP_GRAND],
    [NaN, FCFA, ILLISIBLE],
    [true, FCFA, ILLISIBLE],
    [-5, FCFA, NEGATIF],
  ])('%j (%j) → %j', (valeur, regles, erreur) => {
    expect(erreurNombre(valeur, regles)).toBe(erreur);
  });
});

describe('reglesChamp', () => {
  it.each([
    ['montant', ' CDF ', { type: 'montant', devise: 'CDF' }],
    ['entier', '', { type: 'entier', devise: 'FCFA' }],
    ['texte', 'FCFA', null],
    ['calcule', 'FCFA', null],
  ])('%s, %j → %j', (type, devise, regles) => {
    expect(reglesChamp(type, devise)).toEqual(regles);
  });
});
