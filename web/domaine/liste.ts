// The records a module list displays, from the loaded records, the status
// filter, the period, the search and the sort; and the records its indicators count.
import { nombreOuZero } from './formules';
import { filtrerParPeriode, PERIODE_VIDE, type Periode } from './periode';
import { cleDatePeriode } from './reperes-module';
import type { DefinitionChamp, DefinitionModule, Fiche, TypeChamp } from './types';
import { texteValeur } from './valeurs-fiche';

export type SensTri = 'asc' | 'desc';

/** The status filter's value that keeps every record. */
export const TOUS = 'TOUS';

export interface CriteresListe {
  readonly recherche: string;
  readonly filtreStatut: string;
  /** The period on the module's main date; none when absent. */
  readonly periode?: Periode;
  /** The key of the sort column, or empty for the loading order. */
  readonly triColonne: string;
  readonly triSens: SensTri;
  /** Only these records, a choice made elsewhere (the rent records linked to no lease, say), named by `libelle`. */
  readonly restriction?: RestrictionListe | undefined;
}

export interface RestrictionListe {
  readonly ids: readonly string[];
  readonly libelle: string;
}

/** Whether a field holds money: shown and sorted as an amount. */
export type EstMontant = (cle: string, type: TypeChamp) => boolean;

export interface ValeurIndicateur {
  readonly libelle: string;
  readonly estMontant: boolean;
  readonly valeur: number;
}

const COLLATION_FRANCAISE = new Intl.Collator('fr');
const DATE_FR = /^(\d{2})\/(\d{2})\/(\d{4})$/;

const comparerTextes = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

/** Accents removed, lower case, trimmed: "Réservé " and "reserve" become alike. */
export function normaliserRecherche(texte: string): string {
  return texte.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase().trim();
}

/** Newest change first: the order of the list when no column sorts it. */
export function ordonnerParModification(fiches: readonly Fiche[]): Fiche[] {
  return [...fiches].sort((a, b) => comparerTextes(texteValeur(b.modifie_le), texteValeur(a.modifie_le)));
}

/** The module's status field: the first field of type `statut`. */
export function champStatutModule(module: DefinitionModule): DefinitionChamp | undefined {
  return module.champs.find((champ) => champ.type === 'statut');
}

function filtrerParStatut(fiches: readonly Fiche[], module: DefinitionModule, filtre: string): readonly Fiche[] {
  const statut = champStatutModule(module);
  if (!statut || filtre === TOUS) return fiches;
  return fiches.filter((fiche) => fiche[statut.cle] === filtre);
}

// Records are replaced whole, never changed in place: a record's search text can be kept.
const textesRecherche = new WeakMap<Fiche, string>();

function texteRecherche(fiche: Fiche): string {
  let texte = textesRecherche.get(fiche);
  if (texte === undefined) {
    texte = normaliserRecherche(Object.values(fiche).map(texteValeur).join(' '));
    textesRecherche.set(fiche, texte);
  }
  return texte;
}

/** The records in which some property, metadata included, holds the search text. */
function rechercher(fiches: readonly Fiche[], recherche: string): readonly Fiche[] {
  const cherche = normaliserRecherche(recherche);
  if (cherche === '') return fiches;
  return fiches.filter((fiche) => texteRecherche(fiche).includes(cherche));
}

/** "JJ/MM/AAAA" becomes "AAAA-MM-JJ", which sorts by year, month, day; other texts stay. */
const versAnneeMoisJour = (valeur: unknown) => texteValeur(valeur).replace(DATE_FR, '$3-$2-$1');

/** Sorts on keys computed once per record; equal keys keep their order. */
function trierSelon<K>(fiches: readonly Fiche[], cle: (fiche: Fiche) => K, comparer: (a: K, b: K) => number, facteur: number) {
  return fiches
    .map((fiche) => ({ fiche, cle: cle(fiche) }))
    .sort((a, b) => facteur * comparer(a.cle, b.cle))
    .map(({ fiche }) => fiche);
}

/** A stable sort on one column: amounts and integers as numbers, dates by year, month, day, other texts in French order. */
export function trierFiches(
  fiches: readonly Fiche[],
  module: DefinitionModule,
  colonne: string,
  sens: SensTri,
  estMontant: EstMontant,
): Fiche[] {
  const champ = module.champs.find((c) => c.cle === colonne);
  const facteur = sens === 'asc' ? 1 : -1;
  if (champ && (champ.type === 'entier' || estMontant(champ.cle, champ.type)))
    return trierSelon(fiches, (fiche) => nombreOuZero(fiche[colonne]), (a, b) => a - b, facteur);
  if (champ?.type === 'date')
    return trierSelon(fiches, (fiche) => versAnneeMoisJour(fiche[colonne]), comparerTextes, facteur);
  return trierSelon(fiches, (fiche) => texteValeur(fiche[colonne]), COLLATION_FRANCAISE.compare, facteur);
}

/** The records shown: filtered by status and period, then searched, then sorted when a column is chosen. */
export function fichesAffichees(
  fiches: readonly Fiche[],
  module: DefinitionModule,
  criteres: CriteresListe,
  estMontant: EstMontant,
): readonly Fiche[] {
  const ids = criteres.restriction ? new Set(criteres.restriction.ids) : null;
  const retenues = ids ? fiches.filter((fiche) => ids.has(texteValeur(fiche.id))) : fiches;
  const dansPeriode = filtrerParPeriode(filtrerParStatut(retenues, module, criteres.filtreStatut), cleDatePeriode(module), criteres.periode ?? PERIODE_VIDE);
  const trouvees = rechercher(dansPeriode, criteres.recherche);
  if (criteres.triColonne === '') return trouvees;
  return trierFiches(trouvees, module, criteres.triColonne, criteres.triSens, estMontant);
}

/** Whether two criteria keep the same records (they may differ in sort only). */
export function memesFiltres(a: CriteresListe, b: CriteresListe): boolean {
  const [pa, pb] = [a.periode ?? PERIODE_VIDE, b.periode ?? PERIODE_VIDE];
  return a.recherche === b.recherche && a.filtreStatut === b.filtreStatut && pa.du === pb.du && pa.au === pb.au && a.restriction === b.restriction;
}

/** What the indicators count: the displayed records that are not samples, or all of them when only samples are shown. */
export function fichesPourIndicateurs(affichees: readonly Fiche[]): readonly Fiche[] {
  const horsExemples = affichees.filter((fiche) => fiche.est_exemple !== true);
  return horsExemples.length > 0 ? horsExemples : affichees;
}

/** The four indicators' values; amounts are left to the caller to format in the organisation's currency. */
export function valeursIndicateurs(module: DefinitionModule, affichees: readonly Fiche[]): ValeurIndicateur[] {
  const comptees = fichesPourIndicateurs(affichees);
  return module.indicateurs.map((indicateur) => ({
    libelle: indicateur.libelle,
    estMontant: indicateur.estMontant ?? false,
    valeur: indicateur.formule(comptees),
  }));
}
