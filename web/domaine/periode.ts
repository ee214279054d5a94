// The period a module list is narrowed to: two "JJ/MM/AAAA" bounds, both
// included, either of which may be left open. Only a complete, valid bound
// counts, so a date being typed never empties the list half-way.
import { dateDuJour, validerDateFr } from './dates';
import type { Fiche } from './types';
import { texteValeur } from './valeurs-fiche';

export interface Periode {
  /** First day, as typed ("" when open). */
  readonly du: string;
  /** Last day, as typed ("" when open). */
  readonly au: string;
}

export const PERIODE_VIDE: Periode = { du: '', au: '' };

export type ChoixPeriode = 'ce-mois' | 'mois-dernier' | 'cette-annee' | 'an-dernier';

export const CHOIX_PERIODE: readonly { readonly valeur: ChoixPeriode; readonly libelle: string }[] = [
  { valeur: 'ce-mois', libelle: 'Ce mois' },
  { valeur: 'mois-dernier', libelle: 'Mois dernier' },
  { valeur: 'cette-annee', libelle: 'Cette année' },
  { valeur: 'an-dernier', libelle: "L'an dernier" },
];

/** First and last day of a month given by year and month index (from 0; out-of-range indexes roll over the year). */
function mois(annee: number, index: number): Periode {
  return { du: dateDuJour(new Date(annee, index, 1)), au: dateDuJour(new Date(annee, index + 1, 0)) };
}

const annee = (valeur: number): Periode => ({ du: `01/01/${valeur}`, au: `31/12/${valeur}` });

/** The period a quick choice stands for, on the local calendar of `aujourdhui`. */
export function periodeRapide(choix: ChoixPeriode, aujourdhui: Date = new Date()): Periode {
  const [a, m] = [aujourdhui.getFullYear(), aujourdhui.getMonth()];
  switch (choix) {
    case 'ce-mois':
      return mois(a, m);
    case 'mois-dernier':
      return mois(a, m - 1);
    case 'cette-annee':
      return annee(a);
    case 'an-dernier':
      return annee(a - 1);
  }
}

/** "AAAA-MM-JJ" of a valid date (spaces around ignored), which compares as text; else null. */
function cleJour(valeur: unknown): string | null {
  const validation = validerDateFr(texteValeur(valeur));
  return validation.valide ? validation.iso : null;
}

interface Bornes {
  readonly du: string | null;
  readonly au: string | null;
}

const bornes = (periode: Periode): Bornes => ({ du: cleJour(periode.du), au: cleJour(periode.au) });

/** Whether the period narrows the list: at least one bound is a valid date. */
export function periodeActive(periode: Periode): boolean {
  const { du, au } = bornes(periode);
  return du !== null || au !== null;
}

/** Whether a date lies within the bounds, both included; a missing or invalid date never does. */
function dansBornes(valeur: unknown, { du, au }: Bornes): boolean {
  const jour = cleJour(valeur);
  return jour !== null && (du === null || jour >= du) && (au === null || jour <= au);
}

/** The records whose date field lies in the period; all of them while no bound is set. */
export function filtrerParPeriode(fiches: readonly Fiche[], cleDate: string, periode: Periode): readonly Fiche[] {
  const limites = bornes(periode);
  if (limites.du === null && limites.au === null) return fiches;
  return fiches.filter((fiche) => dansBornes(fiche[cleDate], limites));
}

/** The line naming the period on documents and files, or null when none is set. */
export function libellePeriode(periode: Periode): string | null {
  const du = cleJour(periode.du) === null ? '' : periode.du.trim();
  const au = cleJour(periode.au) === null ? '' : periode.au.trim();
  if (du && au) return `Période : du ${du} au ${au}`;
  if (du) return `Période : à partir du ${du}`;
  return au ? `Période : jusqu'au ${au}` : null;
}

const COMPLETE = 10;

/** What is wrong with the period as typed, or null: an impossible date, or a start after the end. */
export function erreurPeriode(periode: Periode): string | null {
  for (const [borne, nom] of [
    [periode.du, 'Début'],
    [periode.au, 'Fin'],
  ] as const) {
    const validation = validerDateFr(borne);
    if (borne.trim().length >= COMPLETE && !validation.valide) return `${nom} de période : ${validation.erreur}`;
  }
  const { du, au } = bornes(periode);
  return du !== null && au !== null && du > au ? 'La période commence après sa fin : vérifiez les deux dates.' : null;
}
