import { describe, expect, it } from 'vitest';
import {
  basculerSelection,
  basculerToutSelectionner,
  designationSuppression,
  fichesSelectionneesAffichees,
  retirerDeSelection,
  toutEstSelectionne,
} from './selection';

const fiches = (...ids: string[]) => ids.map((id) => ({ id }));

describe('sélection', () => {
  it('ajoute puis retire une ligne', () => {
    expect(basculerSelection(basculerSelection(['a'], 'b'), 'a')).toEqual(['b']);
  });

  it.each<[string, string[], string[], boolean, string[]]>([
    ['aucune fiche affichée', ['a'], [], false, []],
    ['tout l’affiché', ['b', 'a'], ['a', 'b'], true, []],
    ['une partie', ['a'], ['a', 'b'], false, ['a', 'b']],
    ['des fiches masquées en plus', ['a', 'b', 'z'], ['a', 'b'], false, ['a', 'b']],
    ['autant de fiches, mais masquées', ['y', 'z'], ['a', 'b'], false, ['a', 'b']],
  ])('case d’en-tête, %s', (_cas, selection, affichees, cochee, apresClic) => {
    expect(toutEstSelectionne(selection, fiches(...affichees))).toBe(cochee);
    expect(basculerToutSelectionner(selection, fiches(...affichees))).toEqual(apresClic);
  });

  it('exporte les seules fiches sélectionnées affichées, dans l’ordre affiché', () => {
    expect(fichesSelectionneesAffichees(['c', 'z', 'a'], fiches('a', 'b', 'c'))).toEqual(fiches('a', 'c'));
  });

  it('oublie les fiches supprimées', () => {
    expect(retirerDeSelection(['a', 'b', 'c'], ['c', 'a', 'x'])).toEqual(['b']);
  });
});

describe('désignation d’une suppression', () => {
  const quittances = (...codes: string[]) => codes.map((code, i) => ({ id: `0123456789-${i}`, code_quittance: code }));
  it.each<[string[], string]>([
    [['LOY-1'], '1 élément : LOY-1'],
    [['LOY-1', 'LOY-2'], '2 éléments : LOY-1 et LOY-2'],
    [['LOY-1', '  ', 'LOY-3'], '3 éléments : LOY-1, 01234567 et LOY-3'],
    [['LOY-1', 'LOY-2', 'LOY-3', 'LOY-4'], '4 éléments : LOY-1, LOY-2, LOY-3 et 1 autre'],
    [['A', 'B', 'C', 'D', 'E', 'F', 'G'], '7 éléments : A, B, C et 4 autres'],
    [['X'.repeat(45)], `1 élément : ${'X'.repeat(40)}…`],
  ])('%j', (codes, designation) => {
    expect(designationSuppression(quittances(...codes), 'code_quittance')).toBe(designation);
  });
});
