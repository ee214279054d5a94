// The collaborator client's wire records: queued changes, answers of the host
// and pending conflicts.
import type { Fiche } from '../../domaine/types';

export type TablesRecues = Record<string, readonly Fiche[]>;

/** One change to one record, kept in the offline queue as built. */
export interface EntreeFile {
  op_uuid: string;
  type: 'upsert' | 'delete';
  table: string;
  record?: Fiche;
  id?: string;
  base_version?: number;
  cree_le: string;
}

/** An answer of the host; `corps` is null when the body is not a JSON object. */
export interface ReponseHote {
  statut: number;
  corps: Record<string, unknown> | null;
}

/** Sends a mutation; resolves null when the host cannot be reached. */
export type PosterMutation = (entree: EntreeFile, force: boolean) => Promise<ReponseHote | null>;

export interface Conflit {
  id: string;
  table: string;
  local: Fiche;
  distant: Fiche;
  source: 'wifi' | 'paquet';
}

/** What a module screen is told about a change it sent. */
export interface ResultatEnvoi {
  ok: boolean;
  message: string;
  record?: Fiche;
  horsLigne?: boolean;
  conflit?: boolean;
}

/** What the module screens receive in collaborator mode instead of the database. */
export interface AccesCollaborateur {
  tables: TablesRecues;
  envoyer: (entree: EntreeFile) => Promise<ResultatEnvoi>;
}
