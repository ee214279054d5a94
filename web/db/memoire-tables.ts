// Whole module tables kept in memory between reads. Every list, count and
// snapshot reads a whole table; IndexedDB takes about half a second for 10,000
// records, so a table is read once and kept until something writes to it.
// A DBCore middleware sees every write (save, delete, bulk, clear) and drops the
// table's copy, whatever operation made it; a write from another tab of the same
// browser drops every copy.
import Dexie, { type DBCore, type Middleware } from 'dexie';
import type { Fiche } from '../modules/types';

const versions = new Map<string, number>();
const copies = new Map<string, { version: string; fiches: readonly Fiche[] }>();
let generation = 0;

const versionDe = (nom: string) => `${generation}.${versions.get(nom) ?? 0}`;

Dexie.on('storagemutated', () => {
  generation += 1;
  copies.clear();
});

export const suiviEcritures: Middleware<DBCore> = {
  stack: 'dbcore',
  name: 'korval-suivi-ecritures',
  create: (bas) => ({
    ...bas,
    table(nom) {
      const table = bas.table(nom);
      return {
        ...table,
        mutate(requete) {
          versions.set(nom, (versions.get(nom) ?? 0) + 1);
          copies.delete(nom);
          return table.mutate(requete);
        },
      };
    },
  }),
};

/**
 * The table's records, from memory when nothing was written since they were read.
 * The records are shared: callers never change them (records are replaced whole).
 */
export async function lireEnMemoire(nom: string, lire: () => Promise<Fiche[]>): Promise<readonly Fiche[]> {
  const version = versionDe(nom);
  const copie = copies.get(nom);
  if (copie && copie.version === version) return copie.fiches;
  const fiches = await lire();
  // A write during the read makes this copy stale already: keep it only otherwise.
  if (versionDe(nom) === version) copies.set(nom, { version, fiches });
  return fiches;
}
