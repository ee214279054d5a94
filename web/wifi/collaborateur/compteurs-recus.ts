import { MODULES } from '../../domaine/catalogue';
import type { IdModule } from '../../domaine/types';
import type { TablesRecues } from './types';

/** Per module, the received records that are not training records. */
export function compterFichesRecues(tables: TablesRecues): Record<IdModule, number> {
  return Object.fromEntries(
    MODULES.map((module) => [module.id, (tables[module.table] ?? []).filter((fiche) => fiche.est_formation !== true).length]),
  ) as Record<IdModule, number>;
}
