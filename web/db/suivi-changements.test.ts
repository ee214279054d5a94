import './base-de-test';
import { beforeEach, describe, expect, it } from 'vitest';
import { db } from './base';
import { enregistrer_fiche, supprimer_fiches } from './fiches';
import { prendreChangements, toutRenvoyer } from './suivi-changements';

const T = 'loyers_quittances';
const resume = () => {
  const c = prendreChangements();
  return { tout: c.tout, equipe: c.equipe, fiches: Object.fromEntries([...c.fiches].map(([t, ids]) => [t, [...ids].sort()])) };
};

describe('changes noted for the next Wi-Fi push', () => {
  beforeEach(() => void prendreChangements());

  it.each([
    ['a save', () => enregistrer_fiche(T, { id: 'a' }, 'u'), { tout: false, equipe: false, fiches: { [T]: ['a'] } }],
    ['a bulk write and a delete', async () => {
      await db.tableModule(T).bulkPut([{ id: 'a' }, { id: 'b' }]);
      await supprimer_fiches(T, ['c'], 'u');
    }, { tout: false, equipe: true, fiches: { [T]: ['a', 'b', 'c'] } }],
    ['a cleared table', () => db.tableModule(T).clear(), { tout: true, equipe: false, fiches: {} }],
    ['an account', () => db.comptes.put({ id: 'c1' }), { tout: false, equipe: true, fiches: {} }],
    ['the journal alone', () => db.journal.clear(), { tout: false, equipe: false, fiches: {} }],
    ['a failed push', async () => toutRenvoyer(), { tout: true, equipe: false, fiches: {} }],
  ])('%s', async (_nom, ecrire, attendu) => {
    await ecrire();
    expect(resume()).toEqual(attendu);
    expect(resume()).toEqual({ tout: false, equipe: false, fiches: {} });
  });
});
