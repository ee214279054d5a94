import { describe, expect, it } from 'vitest';
import { caracteresParLigne, largeursPt, rangeeTropHaute } from './mesure-tableau-pdf';

describe('largeursPt', () => {
  it.each([
    [['34%', '66%'], 539, [183.26, 355.74]],
    [['*', '*', '*', '*'], 786, [196.5, 196.5, 196.5, 196.5]],
    [['20%', '*', '*'], 500, [100, 200, 200]],
    [['auto', '50%'], 400, [200, 200]],
  ])('%j of %i pt → %j', (largeurs, total, attendu) => {
    largeursPt(largeurs, total).forEach((largeur, i) => expect(largeur).toBeCloseTo(attendu[i]!, 2));
  });
});

describe('caracteresParLigne', () => {
  it.each([
    [345, 9, 20],
    [68, 8, 8],
    [10, 9, 4],
  ])('%f pt at size %f → %i', (largeur, taille, attendu) => {
    expect(caracteresParLigne(largeur, taille)).toBe(attendu);
  });
});

describe('rangeeTropHaute', () => {
  const colonnes = [170, 345];
  it.each<[string, string[][], boolean, boolean]>([
    ['short rows', [['Loyer', '150 000 FCFA'], ['Notes', 'Une ligne de texte.']], false, false],
    ['5,000 characters in the wide column', [['Notes', 'A'.repeat(5000)]], false, true],
    ['1,000 characters in portrait', [['Notes', 'A'.repeat(1000)]], false, false],
    ['2,500 characters in landscape', [['Notes', 'A'.repeat(2500)]], true, true],
    ['200 short lines', [['Notes', 'ligne\n'.repeat(200)]], false, true],
  ])('%s → %s', (_cas, lignes, paysage, attendu) => {
    expect(rangeeTropHaute(lignes, colonnes, 9, paysage)).toBe(attendu);
  });
});
