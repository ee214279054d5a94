// The tombstone list as an insertion-ordered map keyed by table and id, capped
// at the most recent positions.

export interface Tombstone {
  table: string;
  id: string;
  deleted_at: string;
  deleted_by: string;
}

export const MAX_TOMBSTONES = 2000;

/**
 * Stored tombstones first in their order, then the new ones: a pair already
 * present takes the new content but keeps its position; a new pair is appended.
 * Only the last `max` entries are kept.
 */
export function fusionnerListesTombstones(
  stockees: readonly Tombstone[],
  nouvelles: readonly Tombstone[],
  max = MAX_TOMBSTONES,
): Tombstone[] {
  const parPaire = new Map<string, Tombstone>();
  for (const tombstone of [...stockees, ...nouvelles])
    parPaire.set(`${tombstone.table}|${tombstone.id}`, tombstone);
  return [...parPaire.values()].slice(-max);
}

/** Well-formed tombstones only: anything else in a received list is dropped. */
export function tombstonesValides(liste: unknown): Tombstone[] {
  if (!Array.isArray(liste)) return [];
  return liste.filter(
    (t): t is Tombstone =>
      typeof t === 'object' && t !== null && typeof t.table === 'string' && typeof t.id === 'string' && t.id !== '',
  );
}
