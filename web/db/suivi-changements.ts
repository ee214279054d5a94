// What this page wrote since the owner's last Wi-Fi push, so that the next push
// carries only the records written or deleted since instead of every table. A
// DBCore middleware sees every write (save, delete, bulk, clear), whatever
// operation made it; the push reads the records as they are then, so a write
// noted from a transaction that later failed only sends the unchanged record.
import type { DBCore, DBCoreMutateRequest, Middleware } from 'dexie';
import { estTableModule } from '../domaine/catalogue';

export interface Changements {
  /** Everything is to be sent: nothing pushed yet, a table cleared, a push failed. */
  tout: boolean;
  /** Module table -> ids written or deleted. */
  fiches: Map<string, Set<string>>;
  /** Accounts, settings or meta written (identity, invitations, tombstones). */
  equipe: boolean;
}

const TABLES_EQUIPE = new Set(['comptes', 'parametres', 'meta']);
const nouveaux = (tout: boolean): Changements => ({ tout, fiches: new Map(), equipe: false });
let courants = nouveaux(true);

/** The ids a write names, or null when it names none (a range, a modify by criteria). */
function idsEcrits(requete: DBCoreMutateRequest): unknown[] | null {
  if (requete.type === 'delete') return requete.criteria ? null : requete.keys;
  if (requete.type === 'deleteRange' || ('criteria' in requete && requete.criteria)) return null;
  if (requete.type === 'put' && requete.updates) return requete.updates.keys;
  return requete.keys ?? requete.values.map((valeur: { id?: unknown }) => valeur?.id);
}

/** Notes that a record (or, without an id, the whole table) changed. */
export function noterChangement(table: string, id?: unknown): void {
  if (TABLES_EQUIPE.has(table)) courants.equipe = true;
  if (!estTableModule(table)) return;
  if (typeof id !== 'string') {
    courants.tout = true;
    return;
  }
  const ids = courants.fiches.get(table) ?? new Set<string>();
  courants.fiches.set(table, ids.add(id));
}

export const suiviChangements: Middleware<DBCore> = {
  stack: 'dbcore',
  name: 'korval-suivi-changements',
  create: (bas) => ({
    ...bas,
    table(nom) {
      const table = bas.table(nom);
      return {
        ...table,
        mutate(requete) {
          const ids = idsEcrits(requete);
          if (ids === null) noterChangement(nom);
          else for (const id of ids) noterChangement(nom, id);
          return table.mutate(requete);
        },
      };
    },
  }),
};

/** The changes noted since the last call; noting starts afresh. */
export function prendreChangements(): Changements {
  const pris = courants;
  courants = nouveaux(false);
  return pris;
}

/** After a push that did not reach the host: the next one sends everything. */
export function toutRenvoyer(): void {
  courants.tout = true;
}
