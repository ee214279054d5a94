// Applying the collaborators' changes pulled from the host, in order, without
// ever overwriting silently a change the owner made since the last push.
import { idFicheValide, metadonneesLocales, versionStockee } from '../../domaine/fiche-recue';
import { FicheRefusee } from '../../domaine/limites-fiche';
import type { Fiche } from '../../domaine/types';
import type { Conflit } from '../collaborateur/types';

export interface MutationTiree {
  op_uuid?: unknown;
  type?: unknown;
  table?: unknown;
  record?: unknown;
  id?: unknown;
  utilisateur?: unknown;
}

export type DecisionUpsert = 'appliquer' | 'deja-appliquee' | 'conflit';

/**
 * A pulled record is applied when the owner has none, or when its version is
 * above the stored one. The same `op_uuid` is the same change. Otherwise the
 * owner changed the record since the snapshot the collaborator edited: conflict.
 */
export function decisionUpsert(stockee: Fiche | undefined, recue: Fiche): DecisionUpsert {
  if (!stockee) return 'appliquer';
  if (stockee.op_uuid !== undefined && stockee.op_uuid === recue.op_uuid) return 'deja-appliquee';
  return versionStockee(recue) > versionStockee(stockee) ? 'appliquer' : 'conflit';
}

export interface OperationsTirage {
  lire: (table: string, id: string) => Promise<Fiche | undefined>;
  /** Saves a received record, its sample flag read from the stored one (`enregistrer_fiche_recue`). */
  enregistrer: (table: string, fiche: Fiche, utilisateur: string) => Promise<unknown>;
  supprimer: (table: string, id: string, utilisateur: string) => Promise<unknown>;
}

export interface BilanTirage {
  appliquees: number;
  tables: Set<string>;
  conflits: Conflit[];
  /** The mutations not applied because one failed: kept for the next cycle. */
  restantes: MutationTiree[];
}

const estFiche = (valeur: unknown): valeur is Fiche => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);
const texte = (valeur: unknown): valeur is string => typeof valeur === 'string' && valeur !== '';

/**
 * The pulled record as this device keeps it: the change's own op_uuid (so a
 * change pulled twice is the same change), and the metadata set here; the
 * version is the host's, used only to compare (the save computes its own).
 */
function ficheTiree(record: Fiche, op_uuid: string, stockee: Fiche | undefined, maintenant: string): Fiche {
  return metadonneesLocales(record, stockee, { op_uuid, version: versionStockee(record), maintenant });
}

/** Applies one upsert; says whether it was written. */
async function appliquerUpsert(m: UpsertTire, utilisateur: string, ops: OperationsTirage, bilan: BilanTirage) {
  const stockee = await ops.lire(m.table, m.record.id);
  const recue = ficheTiree(m.record, m.op_uuid, stockee, new Date().toISOString());
  const decision = decisionUpsert(stockee, recue);
  if (decision === 'conflit' && stockee) bilan.conflits.push({ id: m.record.id, table: m.table, local: stockee, distant: recue, source: 'wifi' });
  if (decision !== 'appliquer') return false;
  await ops.enregistrer(m.table, recue, utilisateur);
  return true;
}

type UpsertTire = MutationTiree & { table: string; op_uuid: string; record: Fiche & { id: string } };

const estUpsert = (m: MutationTiree): m is UpsertTire =>
  m.type === 'upsert' && texte(m.table) && texte(m.op_uuid) && estFiche(m.record) && idFicheValide(m.record.id);

/** Applies one mutation; the table it wrote to, or null when it was skipped. */
async function appliquerMutation(m: MutationTiree, ops: OperationsTirage, bilan: BilanTirage): Promise<string | null> {
  const utilisateur = texte(m.utilisateur) ? m.utilisateur : 'collab_wifi';
  if (estUpsert(m)) return (await appliquerUpsert(m, utilisateur, ops, bilan)) ? m.table : null;
  if (m.type !== 'delete' || !texte(m.table) || !idFicheValide(m.id)) return null;
  await ops.supprimer(m.table, m.id, utilisateur);
  return m.table;
}

export async function appliquerMutations(mutations: readonly MutationTiree[], ops: OperationsTirage): Promise<BilanTirage> {
  const bilan: BilanTirage = { appliquees: 0, tables: new Set(), conflits: [], restantes: [] };
  for (const [rang, m] of mutations.entries()) {
    try {
      const table = await appliquerMutation(m, ops, bilan);
      if (table === null) continue;
      bilan.appliquees += 1;
      bilan.tables.add(table);
    } catch (erreur) {
      // A refused record would be refused again on every cycle: it is dropped, the others go on.
      if (erreur instanceof FicheRefusee) continue;
      bilan.restantes = mutations.slice(rang);
      break;
    }
  }
  return bilan;
}
