// Record codes per module table: the field that holds them, what the screens
// last read of them, and whether a record's code is taken by another record.
import { MODULES } from './catalogue';
import { carnetCodes, estNumerotee, lireCode } from './codes';
import { cleCode } from './reperes-module';
import type { DefinitionModule, Fiche } from './types';

const modulesParTable = new Map(MODULES.map((module) => [module.table, module]));

function moduleDeTable(table: string): DefinitionModule {
  const module = modulesParTable.get(table);
  if (!module) throw new Error(`Table de module inconnue : ${table}`);
  return module;
}

/** The key of the field holding the records' codes in a module table. */
export const cleCodeTable = (table: string): string => cleCode(moduleDeTable(table));

/** The module's own prefix, read from the code its code field proposes. */
export function prefixeTable(table: string): string {
  const module = moduleDeTable(table);
  const champ = module.champs.find((c) => c.cle === cleCode(module));
  return lireCode(champ?.auto?.())?.prefixe ?? '';
}

/** Every record of the table, as just read, tells the screens' next codes. */
export function noterFichesLues(table: string, fiches: readonly Fiche[]): void {
  carnetCodes.noterTable(table, fiches, cleCodeTable(table));
}

/** A record just saved raises its module's next code. */
export function noterFicheEnregistree(table: string, fiche: Fiche): void {
  if (estNumerotee(fiche)) carnetCodes.noterCode(table, fiche[cleCodeTable(table)]);
}

const texteCode = (valeur: unknown) => (typeof valeur === 'string' || typeof valeur === 'number' ? String(valeur).trim() : '');

/**
 * The code to check before `fiche` is stored over `stockee`, trimmed; null when
 * there is none to check: a sample or training record, an empty code, or the code
 * the stored record already holds (older records that share one stay editable).
 */
export function codeAControler(cle: string, fiche: Fiche, stockee: Fiche | undefined): string | null {
  const code = texteCode(fiche[cle]);
  if (!estNumerotee(fiche) || code === '' || (stockee !== undefined && texteCode(stockee[cle]) === code)) return null;
  return code;
}

/** Whether a numbered record other than `id` among `fiches` holds the code. */
export const codePrisPar = (cle: string, code: string, id: unknown, fiches: readonly Fiche[]): boolean =>
  fiches.some((autre) => autre.id !== id && estNumerotee(autre) && texteCode(autre[cle]) === code);

/** Whether saving `fiche` into a table holding `fiches` would give it a code another record holds. */
export function codeDejaPris(table: string, fiche: Fiche, fiches: readonly Fiche[]): boolean {
  const cle = cleCodeTable(table);
  const code = codeAControler(cle, fiche, fiches.find((autre) => autre.id === fiche.id));
  return code !== null && codePrisPar(cle, code, fiche.id, fiches);
}
