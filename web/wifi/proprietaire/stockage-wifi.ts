// What the owner's Wi-Fi panel reads and writes in the database: the snapshot's
// data, the pulled changes kept for the next cycle, and conflict resolutions.
import { VERSION_APPLICATION } from '../../domaine/produit';
import { structureEnVigueur } from '../../documents/identite';
import { MODULES } from '../../domaine/catalogue';
import type { Fiche } from '../../domaine/types';
import type { Conflit } from '../collaborateur/types';
import type { MutationTiree } from './application-tirage';
import type { ChangementsInstantane, DonneesInstantane } from './instantane';
import { db, IDENTIFIANT_PAQUET, maintenantIso, nouvelUuid } from '../../db/base';
import { journaliser } from '../../db/journal';
import { lire_structure } from '../../db/parametres';
import type { Changements } from '../../db/suivi-changements';
import { lire_tombstones } from '../../db/tombstones';

const CLE_INVITATIONS = 'invitations_equipe';
const CLE_RETENUES = 'wifi_mutations_retenues';

async function lireEquipe() {
  const invitations = (await db.meta.get(CLE_INVITATIONS))?.valeur;
  return {
    structure: structureEnVigueur(await lire_structure()),
    comptes: await db.comptes.toArray(),
    invitations: Array.isArray(invitations) ? invitations : [],
    tombstones: await lire_tombstones(),
  };
}

export async function lire_donnees_instantane(): Promise<DonneesInstantane> {
  const tables = await Promise.all(MODULES.map(async (module) => [module.table, await db.lireTableModule(module.table)] as const));
  return { appVersion: VERSION_APPLICATION, identifiantPaquet: IDENTIFIANT_PAQUET, ...(await lireEquipe()), tables: Object.fromEntries(tables) };
}

/** The records and team data that `changements` names, as stored now. */
export async function lire_changements_instantane(changements: Changements): Promise<ChangementsInstantane> {
  const fiches = await Promise.all(
    [...changements.fiches].map(async ([table, ids]) => {
      const liste = [...ids];
      const stockees = await db.tableModule(table).bulkGet(liste);
      return [table, new Map(liste.map((id, rang) => [id, stockees[rang]]))] as const;
    }),
  );
  return { equipe: changements.equipe ? await lireEquipe() : null, fiches: Object.fromEntries(fiches) };
}

/** Pulled changes a cycle could not apply: the host no longer holds them. */
export async function lire_mutations_retenues(): Promise<MutationTiree[]> {
  const valeur = (await db.meta.get(CLE_RETENUES))?.valeur;
  return Array.isArray(valeur) ? (valeur as MutationTiree[]) : [];
}

export async function ecrire_mutations_retenues(liste: readonly MutationTiree[]): Promise<void> {
  await db.meta.put({ cle: CLE_RETENUES, valeur: liste });
}

export async function lire_fiche(table: string, id: string): Promise<Fiche | undefined> {
  return db.tableModule(table).get(id);
}

/**
 * Keeps one side of a conflict: written directly with the higher version of the
 * two plus one, a new `op_uuid` and a new change time, and journalled.
 */
export function resoudre_conflit(conflit: Conflit, garder: 'local' | 'distant', utilisateur: string): Promise<number> {
  const fiches = db.tableModule(conflit.table);
  const version = Math.max(Number(conflit.local.version_enregistrement) || 1, Number(conflit.distant.version_enregistrement) || 1) + 1;
  const gardee = garder === 'local' ? conflit.local : conflit.distant;
  return db.transaction('rw', [fiches, db.journal], async () => {
    await fiches.put({ ...gardee, id: conflit.id, version_enregistrement: version, op_uuid: nouvelUuid(), modifie_le: maintenantIso() });
    await journaliser(utilisateur, garder === 'local' ? 'CONFLIT_RESOLU_LOCAL' : 'CONFLIT_RESOLU_DISTANT', `${conflit.table}:${conflit.id}`, `version=${version}`);
    return version;
  });
}
