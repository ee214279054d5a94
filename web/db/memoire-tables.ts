// Whole module tables kept in memory between reads. Every list, count and
// snapshot reads a whole table; IndexedDB takes about half a second for 10,000
// records, so a table is read once and kept. A DBCore middleware sees every write
// (save, delete, bulk, clear): a write that names its records (put, delete by
// keys) alone in its transaction brings the kept copy up to date once the
// transaction has committed; any other write drops the copy. A write from another
// tab of the same browser drops the copies of the tables it names.
import Dexie, { type DBCore, type DBCoreMutateRequest, type Middleware } from 'dexie';
import type { Fiche } from '../domaine/types';

/** Writes seen per table: a copy read or updated at one count is stale at the next. */
const ecritures = new Map<string, number>();
const copies = new Map<string, { ecrites: number; fiches: readonly Fiche[] }>();
/** This page's transactions still running, per table they write. */
const enCours = new Map<string, number>();

const ecritesDe = (nom: string) => ecritures.get(nom) ?? 0;
function noterEcriture(nom: string): number {
  ecritures.set(nom, ecritesDe(nom) + 1);
  copies.delete(nom);
  return ecritesDe(nom);
}

// Fired at the commit of this page's own transactions too: the middleware has seen
// those writes already. A table with none running was written by another tab (a
// write there while this page writes the same table is missed: the desktop window
// is the only page of its origin).
Dexie.on('storagemutated', (parties) => {
  const tables = new Set(Object.keys(parties).map((cle) => cle.split('/')[3] ?? ''));
  for (const nom of tables.has('') ? [...copies.keys()] : tables) if (!enCours.get(nom)) noterEcriture(nom);
});

function suivreTransaction(nom: string, transaction: IDBTransaction) {
  enCours.set(nom, (enCours.get(nom) ?? 0) + 1);
  // After every listener of the commit, Dexie's notice included, whatever their order.
  const fin = () => setTimeout(() => enCours.set(nom, (enCours.get(nom) ?? 1) - 1));
  transaction.addEventListener('complete', fin);
  transaction.addEventListener('abort', fin);
}

/** Where `id` stands in records sorted by id, as IndexedDB returns them. */
function rang(fiches: readonly Fiche[], id: string): number {
  let bas = 0;
  let haut = fiches.length;
  while (bas < haut) {
    const milieu = (bas + haut) >> 1;
    if (String(fiches[milieu]?.id) < id) bas = milieu + 1;
    else haut = milieu;
  }
  return bas;
}

/** The copy after the write, or null when the write does not name its records. */
export function apresEcriture(fiches: readonly Fiche[], requete: DBCoreMutateRequest): Fiche[] | null {
  const suivantes = [...fiches];
  const retirer = (id: string) => {
    const i = rang(suivantes, id);
    if (suivantes[i]?.id === id) suivantes.splice(i, 1);
  };
  if (requete.type === 'delete' && !requete.criteria && requete.keys.every((cle) => typeof cle === 'string')) {
    for (const cle of requete.keys as string[]) retirer(cle);
    return suivantes;
  }
  if ((requete.type !== 'put' && requete.type !== 'add') || ('criteria' in requete && requete.criteria) || ('updates' in requete && requete.updates)) return null;
  if (!requete.values.every((fiche: Fiche) => typeof fiche?.id === 'string')) return null;
  for (const fiche of requete.values as Fiche[]) {
    retirer(String(fiche.id));
    suivantes.splice(rang(suivantes, String(fiche.id)), 0, fiche);
  }
  return suivantes;
}

export const suiviEcritures: Middleware<DBCore> = {
  stack: 'dbcore',
  name: 'korval-suivi-ecritures',
  create: (bas) => ({
    ...bas,
    table(nom) {
      const table = bas.table(nom);
      return {
        ...table,
        async mutate(requete) {
          const copie = copies.get(nom);
          const moi = noterEcriture(nom);
          const transaction = requete.trans as unknown as IDBTransaction;
          suivreTransaction(nom, transaction);
          const reponse = await table.mutate(requete);
          const suivantes = copie && reponse.numFailures === 0 ? apresEcriture(copie.fiches, requete) : null;
          // Installed at the commit, and only when no other write came since this one.
          if (suivantes)
            transaction.addEventListener('complete', () => {
              if (ecritesDe(nom) === moi) copies.set(nom, { ecrites: moi, fiches: suivantes });
            });
          return reponse;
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
  const ecrites = ecritesDe(nom);
  const copie = copies.get(nom);
  if (copie && copie.ecrites === ecrites) return copie.fiches;
  const fiches = await lire();
  // A write during the read makes this copy stale already: keep it only otherwise.
  if (ecritesDe(nom) === ecrites) copies.set(nom, { ecrites, fiches });
  return fiches;
}
