import { describe, expect, it } from 'vitest';
import {
  basculerSelection,
  basculerToutSelectionner,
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
