// Tombstones: the markers that hard deletions leave for synchronisation, kept as
// one list in `meta`.
import { estTableModule } from '../domaine/catalogue';
import { db } from './base';
import { journaliser } from './journal';
import { fusionnerListesTombstones, tombstonesValides, type Tombstone } from './tombstones-liste';

const CLE_TOMBSTONES = 'tombstones_sync';

/** The stored list; empty when the key is absent or holds something else than a list. */
export async function lire_tombstones(): Promise<Tombstone[]> {
  const valeur = (await db.meta.get(CLE_TOMBSTONES))?.valeur;
  return Array.isArray(valeur) ? (valeur as Tombstone[]) : [];
}

export async function ecrire_tombstones(liste: readonly Tombstone[]): Promise<void> {
  await db.meta.put({ cle: CLE_TOMBSTONES, valeur: liste });
}

/** Merges a list into the stored one and returns the list as stored. */
export function fusionner_tombstones(liste: readonly Tombstone[]): Promise<Tombstone[]> {
  return db.transaction('rw', db.meta, async () => {
    const fusionnee = fusionnerListesTombstones(await lire_tombstones(), liste);
    await ecrire_tombstones(fusionnee);
    return fusionnee;
  });
}

/** Removes the tombstone of (table, id) if there is one: the record lives again. */
export async function retirer_tombstone(table: string, id: string): Promise<void> {
  const liste = await lire_tombstones();
  const restantes = liste.filter((t) => t.table !== table || t.id !== id);
  if (restantes.length !== liste.length) await ecrire_tombstones(restantes);
}

/**
 * Deletes the local records that received tombstones name (module tables only),
 * then merges the received list into the stored one. Returns how many records
 * were deleted.
 */
export async function appliquer_tombstones(recues: unknown, utilisateur: string): Promise<number> {
  const liste = tombstonesValides(recues);
  if (liste.length === 0) return 0;
  let supprimees = 0;
  for (const tombstone of liste) {
    if (!estTableModule(tombstone.table)) continue;
    const table = db.tableModule(tombstone.table);
    if ((await table.get(tombstone.id)) === undefined) continue;
    await table.delete(tombstone.id);
    supprimees += 1;
  }
  await fusionner_tombstones(liste);
  if (supprimees > 0) await journaliser(utilisateur, 'SYNC_TOMBSTONES', 'sync_locale', `nb=${supprimees}`);
  return supprimees;
}
