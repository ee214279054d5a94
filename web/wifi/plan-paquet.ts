// The import plan of a synchronisation package: every record and tombstone is
// read and checked first, and what the import will add, change, delete and
// leave to arbitration is decided against the local records before anything
// is written. A package that fails any check is refused as a whole.
import { fusionnerListesTombstones, type Tombstone } from '../db/tombstones-liste';
import { MODULES } from '../domaine/catalogue';
import { idFicheValide, metadonneesLocales, versionStockee, versionValide } from '../domaine/fiche-recue';
import { refusTaille } from '../domaine/limites-fiche';
import { CHAMPS_METADONNEES, type Fiche } from '../domaine/types';
import { ficheSimple, texteAbrege } from '../domaine/valeurs-fiche';
import type { Droits } from '../security/droits';
import type { Conflit } from './collaborateur/types';
import type { PaquetLu } from './paquet';
import { clePaire, planTombstones, tombstonesRecues, type ReferenceFiche } from './plan-tombstones';

/** A package refused as a whole: the message is French and shown as it stands. */
export class PaquetRefuse extends Error {}

export const MESSAGE_PAQUET_INVALIDE = 'Fichier de synchronisation invalide.';

const refus = (raison: string) => new PaquetRefuse(`${MESSAGE_PAQUET_INVALIDE} ${raison} Rien n'a été importé.`);

export interface EtatLocal {
  tables: Readonly<Record<string, readonly Fiche[]>>;
  tombstones: readonly Tombstone[];
}

export interface ContexteImport {
  maintenant: string;
  nouvelUuid: () => string;
}

export interface EcriturePlan {
  table: string;
  fiche: Fiche;
  creation: boolean;
}

export interface PlanImport {
  ecritures: EcriturePlan[];
  suppressions: ReferenceFiche[];
  /** Same or newer local version with another content: for the conflict dialog. */
  conflits: Conflit[];
  /** Local records changed since their deletion elsewhere: kept. */
  suppressionsEcartees: ReferenceFiche[];
  /** The stored tombstone list once imported, or null when it stays as it is. */
  tombstones: Tombstone[] | null;
}

type FichePaquet = Fiche & { id: string; version_enregistrement: number };

/** The records of one table of the package, reduced to simple values; throws on the first bad one. */
function fichesDuPaquet(table: string, valeur: unknown): FichePaquet[] {
  if (!Array.isArray(valeur)) throw refus(`La table « ${table} » n'est pas une liste de fiches.`);
  const vus = new Set<string>();
  return valeur.map((brute: unknown, rang) => {
    if (typeof brute !== 'object' || brute === null || Array.isArray(brute))
      throw refus(`L'élément n° ${rang + 1} de la table « ${table} » n'est pas une fiche.`);
    const fiche = ficheSimple(brute as Fiche);
    const { id, version_enregistrement: version } = fiche;
    if (!idFicheValide(id))
      throw refus(`La fiche n° ${rang + 1} de la table « ${table} » n'a pas d'identifiant valide (texte non vide de 128 caractères au plus, sans caractère de contrôle).`);
    if (vus.has(id)) throw refus(`La fiche « ${id} » figure deux fois dans la table « ${table} ».`);
    vus.add(id);
    if (!versionValide(version)) {
      const lue = version == null ? "n'a pas de version" : `porte la version « ${texteAbrege(version, 40)} »`;
      throw refus(`La fiche « ${id} » de la table « ${table} » ${lue} : un entier de 0 à ${Number.MAX_SAFE_INTEGER} est attendu.`);
    }
    return fiche as FichePaquet;
  });
}

const METADONNEES: ReadonlySet<string> = new Set(CHAMPS_METADONNEES);

/** The record's fields without metadata, in key order: what two copies are compared on. */
const contenu = (fiche: Fiche) =>
  JSON.stringify(
    Object.entries(ficheSimple(fiche))
      .filter(([cle]) => !METADONNEES.has(cle))
      .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)),
  );

const modifieeApres = (fiche: Fiche, tombstone: Tombstone) => Date.parse(String(fiche.modifie_le)) > Date.parse(tombstone.deleted_at);

/** The record as this device would store it, within the size limits. */
function aStocker(table: string, recue: Fiche, locale: Fiche | undefined, version: number, contexte: ContexteImport): Fiche {
  const fiche = metadonneesLocales(recue, locale, { op_uuid: contexte.nouvelUuid(), version, maintenant: contexte.maintenant });
  const trop = refusTaille(fiche);
  if (trop) throw refus(`Fiche « ${String(recue.id)} » de la table « ${table} » : ${trop}`);
  return fiche;
}

interface Decision {
  table: string;
  recue: FichePaquet;
  locale: Fiche | undefined;
  tombstoneLocale: Tombstone | undefined;
}

/**
 * A new id is added, unless it was deleted here after the package's copy was
 * last changed. A higher version replaces and takes the package's version, so
 * both devices agree on it and the same package imported again changes
 * nothing. The same or a newer local version with another content is a conflict.
 */
function decider({ table, recue, locale, tombstoneLocale }: Decision, contexte: ContexteImport, plan: PlanImport) {
  const version = recue.version_enregistrement;
  if (!locale) {
    if (tombstoneLocale && !modifieeApres(recue, tombstoneLocale)) return;
    plan.ecritures.push({ table, creation: true, fiche: aStocker(table, recue, undefined, Math.max(1, version), contexte) });
  } else if (version > versionStockee(locale)) {
    plan.ecritures.push({ table, creation: false, fiche: aStocker(table, recue, locale, version, contexte) });
  } else if (contenu(recue) !== contenu(locale)) {
    plan.conflits.push({ id: recue.id, table, local: locale, distant: aStocker(table, recue, locale, version, contexte), source: 'paquet' });
  }
}

/** The stored list without the records that live again, then the tombstones kept from the package. */
function tombstonesApres(stockees: readonly Tombstone[], ecritures: readonly EcriturePlan[], retenues: readonly Tombstone[]): Tombstone[] | null {
  const ecrites = new Set(ecritures.map((e) => clePaire(e.table, String(e.fiche.id))));
  const restantes = stockees.filter((t) => !ecrites.has(clePaire(t.table, t.id)));
  if (restantes.length === stockees.length && retenues.length === 0) return null;
  return fusionnerListesTombstones(restantes, retenues);
}

export function planImportPaquet(paquet: PaquetLu, local: EtatLocal, contexte: ContexteImport): PlanImport {
  const plan: PlanImport = { ecritures: [], suppressions: [], conflits: [], suppressionsEcartees: [], tombstones: null };
  const tombstonesLocales = new Map(local.tombstones.map((t) => [clePaire(t.table, t.id), t]));
  const locales = new Map(MODULES.map((m) => [m.table, new Map((local.tables[m.table] ?? []).map((f) => [String(f.id), f]))]));
  const dansLePaquet = new Set<string>();
  for (const { table } of MODULES) {
    if (!Object.hasOwn(paquet.tables, table)) continue;
    for (const recue of fichesDuPaquet(table, paquet.tables[table])) {
      const cle = clePaire(table, recue.id);
      dansLePaquet.add(cle);
      decider({ table, recue, locale: locales.get(table)?.get(recue.id), tombstoneLocale: tombstonesLocales.get(cle) }, contexte, plan);
    }
  }
  const tombstones = planTombstones(tombstonesRecues(paquet.tombstones), (table, id) => locales.get(table)?.get(id), dansLePaquet);
  plan.suppressions = tombstones.suppressions;
  plan.suppressionsEcartees = tombstones.ecartees;
  plan.tombstones = tombstonesApres(local.tombstones, plan.ecritures, tombstones.retenues);
  return plan;
}

export interface ResumeImport {
  ajouts: number;
  modifications: number;
  suppressions: number;
  conflits: number;
}

export function resumePlan(plan: PlanImport): ResumeImport {
  const ajouts = plan.ecritures.filter((e) => e.creation).length;
  return {
    ajouts,
    modifications: plan.ecritures.length - ajouts,
    suppressions: plan.suppressions.length,
    conflits: plan.conflits.length + plan.suppressionsEcartees.length,
  };
}

export const textePlan = (r: ResumeImport) => `${r.ajouts} ajouts, ${r.modifications} modifications, ${r.suppressions} suppressions, ${r.conflits} conflits`;

/** Why the acting account may not apply this plan, or null when it may. */
export function refusDroits(plan: PlanImport, droits: Pick<Droits, 'peutEcrire' | 'peutSupprimer'>): string | null {
  if (!droits.peutEcrire) return "Import refusé : votre rôle ne permet pas de modifier les fiches. Rien n'a été importé.";
  if (!droits.peutSupprimer && plan.suppressions.length > 0)
    return `Import refusé : ce paquet supprime ${plan.suppressions.length} fiche(s) et votre rôle ne permet pas de supprimer. Rien n'a été importé.`;
  return null;
}
