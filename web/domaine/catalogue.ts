// The five modules, in the order of the menu, the dashboard, the database
// tables, backups and sample records.
import { module1 } from './catalogue/module1-logements';
import { module2 } from './catalogue/module2-locataires';
import { module3 } from './catalogue/module3-loyers';
import { module4 } from './catalogue/module4-travaux';
import { module5 } from './catalogue/module5-rentabilite';
import type { DefinitionModule, IdModule } from './types';

export const MODULES: readonly DefinitionModule[] = [module1, module2, module3, module4, module5];

export const TABLES_MODULES: readonly string[] = MODULES.map((module) => module.table);

export function moduleParId(id: IdModule | string): DefinitionModule | undefined {
  return MODULES.find((module) => module.id === id);
}

export function estTableModule(table: unknown): table is string {
  return typeof table === 'string' && TABLES_MODULES.includes(table);
}
