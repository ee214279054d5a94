// The snapshot the owner's device gives the host: identity, accounts, invitations,
// module tables without training records, tombstones.
import { sansFormation } from '../../domaine/mode-formation';
import type { Fiche } from '../../domaine/types';

export const APP_NOM = 'KORVAL';

export interface DonneesInstantane {
  appVersion: string;
  identifiantPaquet: string;
  structure: unknown;
  comptes: readonly unknown[];
  invitations: readonly unknown[];
  tables: Readonly<Record<string, readonly Fiche[]>>;
  tombstones: readonly unknown[];
}

/** An invitation with `expire_le_ms` filled in from `expire_le` when it lacks one. */
function invitationPourHote(invitation: unknown): unknown {
  if (typeof invitation !== 'object' || invitation === null) return invitation;
  const i = invitation as Record<string, unknown>;
  if (typeof i.expire_le_ms === 'number' || typeof i.expire_le !== 'string') return i;
  const ms = Date.parse(i.expire_le);
  return Number.isNaN(ms) ? i : { ...i, expire_le_ms: ms };
}

type Equipe = Pick<DonneesInstantane, 'structure' | 'comptes' | 'invitations' | 'tombstones'>;

const membresEquipe = (d: Equipe) => ({
  structure: d.structure,
  comptes: d.comptes,
  invitations: d.invitations.map(invitationPourHote),
  tombstones: d.tombstones,
});

export function construireInstantane(d: DonneesInstantane): string {
  return JSON.stringify({
    app_nom: APP_NOM,
    app_version: d.appVersion,
    identifiant_paquet: d.identifiantPaquet,
    ...membresEquipe(d),
    tables: Object.fromEntries(Object.entries(d.tables).map(([table, fiches]) => [table, sansFormation(fiches)])),
  });
}

/** What changed since the last push: the records as stored now (undefined once deleted). */
export interface ChangementsInstantane {
  equipe: Equipe | null;
  fiches: Readonly<Record<string, ReadonlyMap<string, Fiche | undefined>>>;
}

/**
 * A snapshot that carries only what changed: the host keeps the rest of what it
 * holds. A training record counts as deleted, since the host never holds one.
 */
export function construireInstantanePartiel(d: ChangementsInstantane): string {
  const modifiees: Record<string, Fiche[]> = {};
  const supprimees: Record<string, string[]> = {};
  for (const [table, fiches] of Object.entries(d.fiches)) {
    for (const [id, fiche] of fiches) {
      if (fiche && sansFormation([fiche]).length === 1) (modifiees[table] ??= []).push(fiche);
      else (supprimees[table] ??= []).push(id);
    }
  }
  return JSON.stringify({ ...(d.equipe ? membresEquipe(d.equipe) : {}), fiches_modifiees: modifiees, fiches_supprimees: supprimees });
}
