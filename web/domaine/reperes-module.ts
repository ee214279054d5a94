// The two fields that single out a module's records: the code a CSV line is
// matched on, and the main date that the list's period filter reads.
import type { DefinitionModule, IdModule } from './types';

interface Reperes {
  readonly code: string;
  readonly date: string;
}

const REPERES: Record<IdModule, Reperes> = {
  // A property: the day it was put up for rent.
  module1: { code: 'code_bien', date: 'date_mise_location' },
  // A lease: its start.
  module2: { code: 'code_bail', date: 'date_entree' },
  // A rent: its due date, which names the month it covers (a December rent paid
  // in January still belongs to December).
  module3: { code: 'code_quittance', date: 'date_echeance' },
  // Works: the day of the intervention.
  module4: { code: 'code_travaux', date: 'date_intervention' },
  // An income, tax or insurance line: the day of the operation.
  module5: { code: 'code_bilan', date: 'date_operation' },
};

/** The key of the field that names a record ("LOY-2026-0412"). */
export const cleCode = (module: DefinitionModule): string => REPERES[module.id].code;

/** The key of the date field a period keeps or leaves out records by. */
export const cleDatePeriode = (module: DefinitionModule): string => REPERES[module.id].date;
