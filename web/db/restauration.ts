// Restoring the module tables and the identity from a decoded backup.
import { structureEnVigueur, type Structure } from '../documents/identite';
import { MODULES } from '../domaine/catalogue';
import type { Fiche } from '../domaine/types';
import { ficheSimple } from '../domaine/valeurs-fiche';
import { db } from './base';
import { journaliser } from './journal';
import { tablesRemplacees } from './plan-restauration';

export interface ResultatRestauration {
  tablesRestaurees: number;
  lignesRestaurees: number;
  structure?: Structure;
}

const estObjet = (valeur: unknown): valeur is Record<string, unknown> =>
  typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

/** Today's records of the module tables that the backup would replace, by table. */
export async function fiches_a_remplacer(sauvegarde: Record<string, unknown>): Promise<Record<string, readonly Fiche[]>> {
  const actuelles: Record<string, readonly Fiche[]> = {};
  for (const table of tablesRemplacees(sauvegarde)) actuelles[table] = await db.lireTableModule(table);
  return actuelles;
}

/**
 * Replaces each module table that the backup holds an array for (records stored
 * with their metadata, each member reduced to text, number, boolean or null as a
 * save would); tables the backup lacks are left as they are.
 * All of it commits together: a record that cannot be stored leaves every table
 * as it was rather than half restored.
 */
export async function restaurer_tables(
  sauvegarde: Record<string, unknown>,
  utilisateur: string,
): Promise<ResultatRestauration> {
  return db.transaction('rw', [...db.tablesModules(), db.parametres, db.journal], async () => {
    const resultat: ResultatRestauration = { tablesRestaurees: 0, lignesRestaurees: 0 };
    for (const module of MODULES) {
      const lignes = sauvegarde[module.table];
      if (!Array.isArray(lignes)) continue;
      const table = db.tableModule(module.table);
      await table.clear();
      if (lignes.length === 0) continue;
      // A row that is not a record is left for the put to refuse.
      await table.bulkPut(lignes.map((ligne) => (estObjet(ligne) ? ficheSimple(ligne) : ligne)) as Fiche[]);
      resultat.tablesRestaurees += 1;
      resultat.lignesRestaurees += lignes.length;
    }
    if (estObjet(sauvegarde.structure)) {
      // Stored rebuilt, so that a mistyped field cannot break printing or the settings screen.
      resultat.structure = structureEnVigueur(sauvegarde.structure);
      await db.parametres.put({ cle: 'structure', valeur: resultat.structure });
    }
    await journaliser(
      utilisateur,
      'RESTAURATION_SAUVEGARDE',
      'base_locale',
      `tables=${resultat.tablesRestaurees};lignes=${resultat.lignesRestaurees}`,
    );
    return resultat;
  });
}
