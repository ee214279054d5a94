// Sample records: three per module, written from the catalogue on request and
// erased without touching what the user entered.
import { MODULES } from '../domaine/catalogue';
import { avecChampsCalcules } from '../domaine/nouvelle-fiche';
import { db, maintenantIso } from './base';
import { journaliser } from './journal';

/** Writes the samples that are not there yet; returns how many were written. */
export async function generer_exemples(utilisateur: string): Promise<number> {
  const maintenant = maintenantIso();
  return db.transaction('rw', [...db.tablesModules(), db.journal], async () => {
    let ecrits = 0;
    for (const module of MODULES) {
      const table = db.tableModule(module.table);
      for (const [position, exemple] of module.exemples.entries()) {
        const id = `ex-${module.id}-${position + 1}`;
        if ((await table.get(id)) !== undefined) continue;
        await table.put({
          ...avecChampsCalcules(module, exemple),
          id,
          op_uuid: `op-${id}`,
          version_enregistrement: 1,
          cree_le: maintenant,
          modifie_le: maintenant,
          est_exemple: true,
          est_formation: false,
        });
        ecrits += 1;
      }
    }
    await journaliser(utilisateur, 'GENERATION_EXEMPLES', 'tous_modules', `nb=${ecrits}`);
    return ecrits;
  });
}

/** Deletes every record whose `est_exemple` is exactly true; no tombstones. */
export async function effacer_exemples(utilisateur: string): Promise<number> {
  return db.transaction('rw', [...db.tablesModules(), db.journal], async () => {
    let effaces = 0;
    for (const table of db.tablesModules()) {
      const ids = (await table.toArray()).filter((fiche) => fiche.est_exemple === true).map((fiche) => fiche.id!);
      await table.bulkDelete(ids);
      effaces += ids.length;
    }
    await journaliser(utilisateur, 'EFFACEMENT_EXEMPLES', 'tous_modules', `nb=${effaces}`);
    return effaces;
  });
}
