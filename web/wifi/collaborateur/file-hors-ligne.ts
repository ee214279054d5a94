// The queue of changes not yet accepted by the host (`korval-wifi-offline-queue`)
// and its overlay on the tables received from the host.
import type { Fiche } from '../../domaine/types';
import type { EntreeFile, TablesRecues } from './types';

export const CLE_FILE = 'korval-wifi-offline-queue';

const estEntree = (valeur: unknown): valeur is EntreeFile => {
  const e = valeur as Partial<EntreeFile> | null;
  return typeof e === 'object' && e !== null && typeof e.op_uuid === 'string' && typeof e.table === 'string' && (e.type === 'upsert' || e.type === 'delete');
};

/** The stored text as a queue; anything unreadable counts as empty. */
export function lireFile(texte: string | null): EntreeFile[] {
  try {
    const valeur: unknown = JSON.parse(texte ?? '[]');
    return Array.isArray(valeur) ? valeur.filter(estEntree) : [];
  } catch {
    return [];
  }
}

/** Appends an entry after removing any with the same `op_uuid`. */
export function ajouterALaFile(file: readonly EntreeFile[], entree: EntreeFile): EntreeFile[] {
  return [...file.filter((e) => e.op_uuid !== entree.op_uuid), entree];
}

/** The queue without the entries a replay handled. */
export function sansOperations(file: readonly EntreeFile[], traitees: ReadonlySet<string>): EntreeFile[] {
  return file.filter((e) => !traitees.has(e.op_uuid));
}

/** The queue without the entries that change one record (after a conflict is resolved). */
export function sansFiche(file: readonly EntreeFile[], table: string, id: string): EntreeFile[] {
  return file.filter((e) => !(e.table === table && (e.type === 'delete' ? e.id : e.record?.id) === id));
}

function appliquer(fiches: readonly Fiche[], entree: EntreeFile): readonly Fiche[] {
  if (entree.type === 'delete') return fiches.filter((f) => f.id !== entree.id);
  const record = entree.record;
  if (!record) return fiches;
  const position = fiches.findIndex((f) => f.id === record.id);
  if (position < 0) return [record, ...fiches];
  return fiches.map((f, i) => (i === position ? record : f));
}

/** The tables as this browser should show them: the host's, with the queue replayed in order. */
export function superposerFile(tables: TablesRecues, file: readonly EntreeFile[]): TablesRecues {
  const resultat: Record<string, readonly Fiche[]> = { ...tables };
  for (const entree of file) resultat[entree.table] = appliquer(resultat[entree.table] ?? [], entree);
  return resultat;
}
