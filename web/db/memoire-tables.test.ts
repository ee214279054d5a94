import './base-de-test';
import { describe, expect, it, vi } from 'vitest';
import type { Fiche } from '../domaine/types';
import { db } from './base';
import { enregistrer_fiche, supprimer_fiches } from './fiches';
import { lireEnMemoire } from './memoire-tables';

const T = 'loyers_quittances';
const table = () => db.tableModule(T);
const ids = (fiches: readonly Fiche[]) => fiches.map((fiche) => fiche.id);

/** Reads the table through the kept copy; says whether IndexedDB was read. */
async function lire() {
  const lecture = vi.fn(() => table().toArray());
  const fiches = await lireEnMemoire(T, lecture);
  return { ids: ids(fiches), relue: lecture.mock.calls.length === 1 };
}

describe('module tables kept in memory', () => {
  it.each([
    ['a save', () => enregistrer_fiche(T, { id: 'b', montant: 2 }, 'u'), ['a', 'b', 'c'], false],
    ['a delete', () => supprimer_fiches(T, ['a'], 'u'), ['c'], false],
    ['two writes in one transaction', () => db.transaction('rw', table(), async () => {
      await table().put({ id: 'b' });
      await table().delete('c');
    }), ['a', 'b'], true],
    ['a failed transaction', () => db.transaction('rw', table(), async () => {
      await table().put({ id: 'b' });
      throw new Error('annulée');
    }).catch(() => undefined), ['a', 'c'], true],
    ['a cleared table', () => table().clear(), [], true],
    ['a modify by criteria', () => table().where('id').equals('a').modify({ montant: 9 }), ['a', 'c'], true],
  ])('%s', async (_nom, ecrire, attendus, relue) => {
    await table().bulkPut([{ id: 'a' }, { id: 'c' }]);
    expect((await lire()).relue).toBe(true);
    expect(await lire()).toEqual({ ids: ['a', 'c'], relue: false });
    await ecrire();
    expect(await lire()).toEqual({ ids: attendus, relue });
    expect(ids(await table().toArray())).toEqual(attendus);
  });

  it('keeps the record as saved', async () => {
    await lire();
    const enregistree = await enregistrer_fiche(T, { id: 'a', montant: 5 }, 'u');
    expect((await lireEnMemoire(T, () => table().toArray()))[0]).toEqual(enregistree);
  });
});
