// Records typed before records could be linked get their link once: at the first
// start that finds the mark missing, a text naming exactly one code of its target
// module is linked to it. One journal entry counts them; the mark keeps the
// linking from running again (a record unlinked on purpose stays so).
import { moduleParId } from '../domaine/catalogue';
import { LIENS_MODULES } from '../domaine/liens';
import { liaisonsParTexte } from '../domaine/liens-texte';
import type { IdModule } from '../domaine/types';
import { db, maintenantIso } from './base';
import { journaliser } from './journal';

export const CLE_LIENS_FAITS = 'liens_fiches_etablis';

const tableDe = (module: IdModule) => db.tableModule(moduleParId(module)!.table);

/**
 * Links the records that name exactly one code of their target module; returns
 * how many were linked, or null when it had been done already. The records keep
 * their version: the code is read from what they held, nothing else changes.
 */
export async function lier_fiches_existantes(utilisateur: string): Promise<number | null> {
  return db.transaction('rw', [...db.tablesModules(), db.journal, db.meta], async () => {
    if ((await db.meta.get(CLE_LIENS_FAITS)) !== undefined) return null;
    let lues = 0;
    let liees = 0;
    for (const [module, lien] of LIENS_MODULES) {
      const table = tableDe(module);
      const fiches = await table.toArray();
      const liaisons = liaisonsParTexte(lien, fiches, await tableDe(lien.cible.module).toArray());
      await table.bulkPut(liaisons);
      lues += fiches.length;
      liees += liaisons.length;
    }
    await db.meta.put({ cle: CLE_LIENS_FAITS, valeur: maintenantIso() });
    // A new database has nothing to link: its journal starts with its set-up.
    if (lues > 0) await journaliser(utilisateur, 'LIAISON_FICHES', 'tous_modules', `nb=${liees}`);
    return liees;
  });
}
