// Many records saved one after the other through the one save operation, a few
// hundred per transaction: each record still gets its version, tombstone check
// and journal entry, without the cost of one transaction per record.
import type { Fiche } from '../domaine/types';
import { db } from './base';
import { enregistrer_fiche } from './fiches';

const TAILLE_LOT = 250;

/**
 * Saves the records in order; `progression` hears how many are saved after each
 * committed group. A failure rejects: the groups already committed stay saved.
 */
export async function enregistrer_fiches_en_lot(
  table: string,
  fiches: readonly Fiche[],
  utilisateur: string,
  formation: boolean,
  progression?: (enregistrees: number, total: number) => void,
): Promise<number> {
  const stockage = db.tableModule(table);
  let enregistrees = 0;
  for (let debut = 0; debut < fiches.length; debut += TAILLE_LOT) {
    const lot = fiches.slice(debut, debut + TAILLE_LOT);
    await db.transaction('rw', [stockage, db.journal, db.meta], async () => {
      for (const fiche of lot) await enregistrer_fiche(table, fiche, utilisateur, formation);
    });
    enregistrees += lot.length;
    progression?.(enregistrees, fiches.length);
  }
  return enregistrees;
}
