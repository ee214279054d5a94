import { describe, expect, it } from 'vitest';
import type { MatriceQr } from './matrice';
import { INFORMATION_FORMAT, matriceAvecMotifs } from './motifs';
import { VERSIONS } from './versions';

const version = (numero: number) => VERSIONS[numero - 1]!;

/** The value whose bit i is the module at positions[i]. */
const lire = (matrice: MatriceQr, positions: readonly (readonly [number, number])[]) =>
  positions.reduce((valeur, [ligne, colonne], i) => valeur | (Number(matrice.estSombre(ligne, colonne)) << i), 0);

/** Remainder of a polynomial over GF(2) (bits of an integer) divided by another. */
function resteBinaire(valeur: number, diviseur: number): number {
  const degre = Math.clz32(1) - Math.clz32(diviseur);
  for (let rang = 31 - Math.clz32(valeur); rang >= degre; rang--) {
    if ((valeur >>> rang) & 1) valeur ^= diviseur << (rang - degre);
  }
  return valeur;
}

// Codewords of the whole symbol (data and error correction) and the remainder bits left over.
const CODEWORDS_ET_RESTE = new Map([
  [1, [26, 0]], [2, [44, 7]], [3, [70, 7]], [4, [100, 7]],
  [5, [134, 7]], [6, [172, 7]], [7, [196, 0]], [8, [242, 0]],
]);

describe('matriceAvecMotifs', () => {
  it.each(VERSIONS.map((v) => [v.numero, v] as const))(
    'version %i : les modules libres reçoivent exactement tous les codewords et le reste',
    (numero, v) => {
      const matrice = matriceAvecMotifs(v);
      let libres = 0;
      for (let ligne = 0; ligne < matrice.cote; ligne++) {
        for (let colonne = 0; colonne < matrice.cote; colonne++) if (!matrice.estFonction(ligne, colonne)) libres++;
      }
      const [codewords, reste] = CODEWORDS_ET_RESTE.get(numero)!;
      expect(v.motsDonnees + v.blocs * v.motsCorrectionParBloc).toBe(codewords);
      expect(libres).toBe(codewords! * 8 + reste!);
    },
  );
});

describe('informations de format et de version', () => {
  it('le format dit niveau L, masque 000, et respecte son code BCH', () => {
    const avantMasque = INFORMATION_FORMAT ^ 0b101010000010010;
    expect(avantMasque >>> 10).toBe(0b01000);
    expect(resteBinaire(avantMasque, 0b10100110111)).toBe(0);
  });

  it.each([
    [7, 31892],
    [8, 34236],
  ])('la version %i est dite par %i, qui respecte son code BCH', (numero, information) => {
    expect(version(numero).informationVersion).toBe(information);
    expect(information >>> 12).toBe(numero);
    expect(resteBinaire(information, 0b1111100100101)).toBe(0);
  });

  it('place les deux copies du format autour des repères, et le module sombre', () => {
    const matrice = matriceAvecMotifs(version(1));
    const autourDuRepere = [
      [0, 8], [1, 8], [2, 8], [3, 8], [4, 8], [5, 8], [7, 8], [8, 8],
      [8, 7], [8, 5], [8, 4], [8, 3], [8, 2], [8, 1], [8, 0],
    ] as const;
    const partagee = [
      [8, 20], [8, 19], [8, 18], [8, 17], [8, 16], [8, 15], [8, 14], [8, 13],
      [14, 8], [15, 8], [16, 8], [17, 8], [18, 8], [19, 8], [20, 8],
    ] as const;
    expect(lire(matrice, autourDuRepere)).toBe(INFORMATION_FORMAT);
    expect(lire(matrice, partagee)).toBe(INFORMATION_FORMAT);
    expect(matrice.estSombre(13, 8)).toBe(true);
  });

  it.each([7, 8])('version %i : les deux blocs de version, en haut à droite et en bas à gauche', (numero) => {
    const matrice = matriceAvecMotifs(version(numero));
    const enHaut = Array.from({ length: 18 }, (_, i) => [Math.floor(i / 3), matrice.cote - 11 + (i % 3)] as const);
    const enBas = enHaut.map(([ligne, colonne]) => [colonne, ligne] as const);
    expect(lire(matrice, enHaut)).toBe(version(numero).informationVersion);
    expect(lire(matrice, enBas)).toBe(version(numero).informationVersion);
  });
});
