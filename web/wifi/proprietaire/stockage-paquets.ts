// Exporting and importing synchronisation packages on the owner's device. An
// import is first planned without writing anything, then applied in one
// transaction over every module table, the journal, `meta` and the accounts:
// the plan is made again inside it against the records as they are then, and
// any failure commits nothing.
import { MODULES } from '../../domaine/catalogue';
import { droitsDuRole } from '../../security/droits';
import type { Conflit } from '../collaborateur/types';
import { construirePaquet, lirePaquet, type PaquetLu } from '../paquet';
import { MESSAGE_PAQUET_INVALIDE, PaquetRefuse, planImportPaquet, refusDroits, resumePlan, type PlanImport, type ResumeImport } from '../plan-paquet';
import { db, maintenantIso, nouvelUuid } from '../../db/base';
import { journaliser } from '../../db/journal';
import { ecrire_tombstones, lire_tombstones } from '../../db/tombstones';

export async function lire_paquet_a_exporter(maintenant: Date): Promise<{ texte: string; tombstones: number }> {
  const tables = await Promise.all(MODULES.map(async (module) => [module.table, await db.lireTableModule(module.table)] as const));
  const tombstones = await lire_tombstones();
  return { texte: construirePaquet(Object.fromEntries(tables), tombstones, maintenant), tombstones: tombstones.length };
}

export interface BilanImport {
  ajoutees: number;
  remplacees: number;
  supprimees: number;
  conflits: Conflit[];
  /** Deletions not applied: the local record changed since. */
  ecartees: number;
}

function lire(texte: string): PaquetLu {
  const paquet = lirePaquet(texte);
  if (!paquet) throw new PaquetRefuse(MESSAGE_PAQUET_INVALIDE);
  return paquet;
}

const tablesImport = () => [...db.tablesModules(), db.journal, db.meta, db.comptes];

/** The rights of the acting account as stored now: a reader's when it is unknown or suspended. */
async function droitsDe(identifiant: string) {
  const compte = await db.comptes.where('identifiant').equals(identifiant).first();
  return droitsDuRole(compte?.actif === true ? compte.role : undefined);
}

/** The plan against the records as stored now; throws a `PaquetRefuse` for a bad package or a role that may not apply it. */
async function planifier(paquet: PaquetLu, utilisateur: string): Promise<PlanImport> {
  const tables = await Promise.all(MODULES.map(async ({ table }) => [table, await db.tableModule(table).toArray()] as const));
  const plan = planImportPaquet(paquet, { tables: Object.fromEntries(tables), tombstones: await lire_tombstones() }, { maintenant: maintenantIso(), nouvelUuid });
  const refus = refusDroits(plan, await droitsDe(utilisateur));
  if (refus) throw new PaquetRefuse(refus);
  return plan;
}

/** What importing the package would do now, without writing anything. */
export async function prevoir_import_paquet(texte: string, utilisateur: string): Promise<ResumeImport> {
  const paquet = lire(texte);
  return db.transaction('r', tablesImport(), async () => resumePlan(await planifier(paquet, utilisateur)));
}

/** Each write journaled as a save journals it, the deletions as received tombstones. */
async function appliquerPlan(plan: PlanImport, utilisateur: string) {
  for (const { table, fiche, creation } of plan.ecritures) {
    await db.tableModule(table).put(fiche);
    await journaliser(utilisateur, creation ? 'CREATION' : 'MODIFICATION', `${table}:${String(fiche.id)}`, `version=${String(fiche.version_enregistrement)}`);
  }
  for (const { table, id } of plan.suppressions) await db.tableModule(table).delete(id);
  if (plan.suppressions.length > 0) await journaliser(utilisateur, 'SYNC_TOMBSTONES', 'sync_locale', `nb=${plan.suppressions.length}`);
  if (plan.tombstones) await ecrire_tombstones(plan.tombstones);
}

/** Applies the package; throws a `PaquetRefuse` for a refused package, and commits nothing on any failure. */
export async function importer_paquet(texte: string, utilisateur: string): Promise<BilanImport> {
  const paquet = lire(texte);
  return db.transaction('rw', tablesImport(), async () => {
    const plan = await planifier(paquet, utilisateur);
    await appliquerPlan(plan, utilisateur);
    const resume = resumePlan(plan);
    return { ajoutees: resume.ajouts, remplacees: resume.modifications, supprimees: resume.suppressions, conflits: plan.conflits, ecartees: plan.suppressionsEcartees.length };
  });
}
