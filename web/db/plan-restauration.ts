// What restoring a checked backup would do to today's records, told before
// anything is replaced. Pure: the caller reads today's tables.
import { TABLES_MODULES } from '../domaine/catalogue';
import type { Fiche } from '../domaine/types';

export interface PlanRestauration {
  /** The backup's `exporte_le` when it is text. */
  exporteLe: string | null;
  /** Records of the backup, in the tables it replaces. */
  fichesSauvegarde: number;
  /** Today's records in those same tables. */
  fichesActuelles: number;
  /** Today's records the backup does not hold: gone after the restore. */
  creeesDepuis: number;
  /** Today's records newer than the backup's copy: their later changes are undone. */
  modifieesDepuis: number;
  /** Module tables the backup lacks, left as they are. */
  tablesIntactes: number;
}

/** The module tables the payload holds an array for: the ones a restore empties and refills. */
export const tablesRemplacees = (charge: Record<string, unknown>) => TABLES_MODULES.filter((table) => Array.isArray(charge[table]));

const nombre = (valeur: unknown) => (typeof valeur === 'number' ? valeur : Number.NaN);
const texte = (valeur: unknown) => (typeof valeur === 'string' ? valeur : '');

/** A later version number or a later change time (ISO text, which sorts as time does). */
const plusRecente = (actuelle: Fiche, sauvegardee: Fiche) =>
  nombre(actuelle.version_enregistrement) > nombre(sauvegardee.version_enregistrement) ||
  texte(actuelle.modifie_le) > texte(sauvegardee.modifie_le);

/** `actuelles`: today's records by table (tables the payload does not replace are ignored). */
export function planRestauration(charge: Record<string, unknown>, actuelles: Readonly<Record<string, readonly Fiche[]>>): PlanRestauration {
  const remplacees = tablesRemplacees(charge);
  const plan: PlanRestauration = {
    exporteLe: typeof charge.exporte_le === 'string' ? charge.exporte_le : null,
    fichesSauvegarde: 0,
    fichesActuelles: 0,
    creeesDepuis: 0,
    modifieesDepuis: 0,
    tablesIntactes: TABLES_MODULES.length - remplacees.length,
  };
  for (const table of remplacees) {
    const sauvegardees = charge[table] as Fiche[];
    const parId = new Map(sauvegardees.map((fiche) => [fiche.id, fiche]));
    const aujourdhui = actuelles[table] ?? [];
    plan.fichesSauvegarde += sauvegardees.length;
    plan.fichesActuelles += aujourdhui.length;
    for (const fiche of aujourdhui) {
      const sauvegardee = parId.get(fiche.id);
      if (!sauvegardee) plan.creeesDepuis += 1;
      else if (plusRecente(fiche, sauvegardee)) plan.modifieesDepuis += 1;
    }
  }
  return plan;
}
