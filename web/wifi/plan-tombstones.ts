// Which tombstones of a synchronisation package delete a local record: only a
// record not changed here since it was deleted there. A record changed
// afterwards is a conflict and stays, and its tombstone is not kept.
import type { Tombstone } from '../db/tombstones-liste';
import { estTableModule } from '../domaine/catalogue';
import { idFicheValide, versionStockee, versionValide } from '../domaine/fiche-recue';
import type { Fiche } from '../domaine/types';

/** A received tombstone; it may carry the version the record had when deleted. */
export interface TombstoneRecue extends Tombstone {
  version_enregistrement?: number;
}

export interface ReferenceFiche {
  table: string;
  id: string;
}

export interface PlanTombstones {
  suppressions: ReferenceFiche[];
  /** Local records changed since their deletion elsewhere: kept, counted as conflicts. */
  ecartees: ReferenceFiche[];
  /** Tombstones to merge into the stored list: those applied and those naming no local record. */
  retenues: TombstoneRecue[];
}

export const clePaire = (table: string, id: string) => `${table}|${id}`;

const instant = (valeur: unknown) => (typeof valeur === 'string' ? Date.parse(valeur) : Number.NaN);

function tombstoneRecue(valeur: unknown): TombstoneRecue | null {
  if (typeof valeur !== 'object' || valeur === null) return null;
  const { table, id, deleted_at, deleted_by, version_enregistrement } = valeur as Record<string, unknown>;
  if (!estTableModule(table) || !idFicheValide(id) || !Number.isFinite(instant(deleted_at))) return null;
  const tombstone: TombstoneRecue = { table, id, deleted_at: deleted_at as string, deleted_by: typeof deleted_by === 'string' ? deleted_by : '' };
  if (version_enregistrement === undefined) return tombstone;
  return versionValide(version_enregistrement) ? { ...tombstone, version_enregistrement } : null;
}

/** The well-formed tombstones of module tables, the last one of each record; the rest is dropped. */
export function tombstonesRecues(liste: unknown): TombstoneRecue[] {
  if (!Array.isArray(liste)) return [];
  const parPaire = new Map<string, TombstoneRecue>();
  for (const valeur of liste) {
    const tombstone = tombstoneRecue(valeur);
    if (tombstone) parPaire.set(clePaire(tombstone.table, tombstone.id), tombstone);
  }
  return [...parPaire.values()];
}

/** Whether the local record was last changed no later than its deletion, and not at a higher version. */
export function nonModifieeDepuis(locale: Fiche, tombstone: TombstoneRecue): boolean {
  const modifiee = instant(locale.modifie_le);
  if (!Number.isFinite(modifiee) || modifiee > instant(tombstone.deleted_at)) return false;
  return tombstone.version_enregistrement === undefined || versionStockee(locale) <= tombstone.version_enregistrement;
}

/**
 * Sorts the received tombstones against the local records. A record that the
 * package itself carries is alive on the sender's side: its tombstone is skipped.
 */
export function planTombstones(
  recues: readonly TombstoneRecue[],
  locale: (table: string, id: string) => Fiche | undefined,
  dansLePaquet: ReadonlySet<string>,
): PlanTombstones {
  const plan: PlanTombstones = { suppressions: [], ecartees: [], retenues: [] };
  for (const tombstone of recues) {
    if (dansLePaquet.has(clePaire(tombstone.table, tombstone.id))) continue;
    const fiche = locale(tombstone.table, tombstone.id);
    const reference = { table: tombstone.table, id: tombstone.id };
    if (fiche && !nonModifieeDepuis(fiche, tombstone)) {
      plan.ecartees.push(reference);
      continue;
    }
    if (fiche) plan.suppressions.push(reference);
    plan.retenues.push(tombstone);
  }
  return plan;
}
