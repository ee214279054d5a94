import { MODULES } from '../domaine/catalogue';
import { sansFormation } from '../domaine/mode-formation';
import type { IdModule } from '../domaine/types';
import { db } from './base';

export type CompteursModules = Record<IdModule, number>;

/** Per module, the records that are not training records (samples included). */
export async function compter_fiches(): Promise<CompteursModules> {
  const comptes = await Promise.all(
    MODULES.map(async (module) => {
      const fiches = await db.lireTableModule(module.table);
      return [module.id, sansFormation(fiches).length] as const;
    }),
  );
  return Object.fromEntries(comptes) as CompteursModules;
}
