// What a module list remembers while the page lives (search, filters, period,
// sort and scroll position per module), and the texts its header and columns show.
import { TOUS, type CriteresListe, type SensTri } from '../domaine/liste';
import { PERIODE_VIDE } from '../domaine/periode';
import type { DefinitionModule, Fiche } from '../domaine/types';

export interface EtatVueListe extends CriteresListe {
  /** The window's vertical scroll position. */
  readonly scrollY: number;
}

export type Tri = Pick<CriteresListe, 'triColonne' | 'triSens'>;

// Shared by every module view and deliberately not persisted: a reload starts
// each module afresh.
const vuesSauvegardees = new Map<string, EtatVueListe>();

/** A restriction made by another screen lasts while the list is open, never into the next opening. */
export function sauvegarderVue(idModule: string, { restriction: _restriction, ...etat }: EtatVueListe): void {
  vuesSauvegardees.set(idModule, etat);
}

/** The view a module opens on: its saved one, else no search, every status, no period, the default sort, the top of the page. */
export function vueAOuvrir(module: DefinitionModule): EtatVueListe {
  return (
    vuesSauvegardees.get(module.id) ?? {
      recherche: '',
      filtreStatut: TOUS,
      periode: PERIODE_VIDE,
      triColonne: module.triDefaut.colonne,
      triSens: module.triDefaut.sens,
      scrollY: 0,
    }
  );
}

/** A click on a column header: the same column turns its direction over, another one sorts ascending. */
export function triApresClic(tri: Tri, colonne: string): Tri {
  if (tri.triColonne !== colonne) return { triColonne: colonne, triSens: 'asc' };
  return { triColonne: colonne, triSens: tri.triSens === 'asc' ? 'desc' : 'asc' };
}

const MARQUES_TRI: Record<SensTri, string> = { asc: ' [A-Z]', desc: ' [Z-A]' };

/** A column header: the field's full label (the key for an unknown one), marked when it sorts the list. */
export function enteteColonne(module: DefinitionModule, cle: string, tri: Tri): string {
  const libelle = module.champs.find((champ) => champ.cle === cle)?.libelle ?? cle;
  return tri.triColonne === cle ? libelle + MARQUES_TRI[tri.triSens] : libelle;
}

export interface ChoixTri {
  readonly valeur: string;
  readonly libelle: string;
}

const SENS_CHOIX: Record<SensTri, string> = { asc: 'croissant', desc: 'décroissant' };

/**
 * The sorts a phone's card list offers in place of column headers: newest change
 * first, then each column in both directions, as "<column>:<direction>".
 */
export function choixTri(module: DefinitionModule): ChoixTri[] {
  return [
    { valeur: '', libelle: 'Dernière modification en premier' },
    ...module.colonnes.flatMap((cle) =>
      (['asc', 'desc'] as const).map((sens) => ({
        valeur: `${cle}:${sens}`,
        libelle: `${enteteColonne(module, cle, { triColonne: '', triSens: sens })} — ${SENS_CHOIX[sens]}`,
      })),
    ),
  ];
}

export const valeurChoixTri = (tri: Tri): string => (tri.triColonne ? `${tri.triColonne}:${tri.triSens}` : '');

/** The sort a choice stands for; the empty choice is the loading order. */
export function triDuChoix(valeur: string): Tri {
  const separateur = valeur.lastIndexOf(':');
  if (separateur < 0) return { triColonne: '', triSens: 'desc' };
  return { triColonne: valeur.slice(0, separateur), triSens: valeur.slice(separateur + 1) === 'desc' ? 'desc' : 'asc' };
}

/** "3 éléments (exemples) · Lecture seule": the count of displayed records under the title. */
export function sousTitreListe(affichees: readonly Fiche[], lectureSeule: boolean): string {
  const nombre = affichees.length;
  const queDesExemples = nombre > 0 && affichees.every((fiche) => fiche.est_exemple === true);
  return (
    `${nombre} élément${nombre > 1 ? 's' : ''}` +
    (queDesExemples ? ' (exemples)' : '') +
    (lectureSeule ? ' · Lecture seule' : '')
  );
}
