// The calendar popover of a date field: where it opens, the years it offers,
// the decade steps, the day grid and the date written when a day is chosen.
import { deuxChiffres, validerDateFr } from './dates';

/** A shown day: `mois` 0 = January … 11 = December. */
export interface PositionCalendrier {
  readonly annee: number;
  readonly mois: number;
  readonly jour: number;
}

/** A month's grid, Monday first: the empty cells before day 1, then the days. */
export interface GrilleMois {
  readonly casesVides: number;
  readonly jours: readonly number[];
}

export const NOMS_MOIS = [
  'Janvier',
  'Février',
  'Mars',
  'Avril',
  'Mai',
  'Juin',
  'Juillet',
  'Août',
  'Septembre',
  'Octobre',
  'Novembre',
  'Décembre',
] as const;

export const JOURS_SEMAINE = ['Lu', 'Ma', 'Me', 'Je', 'Ve', 'Sa', 'Di'] as const;

// Narrower than the years that validation accepts (1900–2100): both ranges stand.
export const ANNEE_CALENDRIER_MIN = 1920;
export const ANNEE_CALENDRIER_MAX = 2050;

/** Every year the year selector offers, ascending. */
export const ANNEES_CALENDRIER: readonly number[] = Array.from(
  { length: ANNEE_CALENDRIER_MAX - ANNEE_CALENDRIER_MIN + 1 },
  (_, i) => ANNEE_CALENDRIER_MIN + i,
);

function positionValide(texte: string): PositionCalendrier | undefined {
  const validation = validerDateFr(texte);
  if (!validation.valide) return undefined;
  const [annee, mois, jour] = validation.iso.split('-').map(Number) as [number, number, number];
  return { annee, mois: mois - 1, jour };
}

/** The day of a date that passes full validation, otherwise today's local date. */
export function dateCalendrier(texte: string, maintenant: Date = new Date()): PositionCalendrier {
  return (
    positionValide(texte) ?? {
      annee: maintenant.getFullYear(),
      mois: maintenant.getMonth(),
      jour: maintenant.getDate(),
    }
  );
}

/** "-10a": ten years earlier, but not before the first year of the list. */
export function reculerDecennie(annee: number): number {
  return Math.max(ANNEE_CALENDRIER_MIN, annee - 10);
}

/** "+10a": ten years later, but not after the last year of the list. */
export function avancerDecennie(annee: number): number {
  return Math.min(ANNEE_CALENDRIER_MAX, annee + 10);
}

export function grilleMois(annee: number, mois: number): GrilleMois {
  // getUTCDay counts from Sunday (0); the grid counts from Monday.
  const casesVides = (new Date(Date.UTC(annee, mois, 1)).getUTCDay() + 6) % 7;
  const dernierJour = new Date(Date.UTC(annee, mois + 1, 0)).getUTCDate();
  return { casesVides, jours: Array.from({ length: dernierJour }, (_, i) => i + 1) };
}

/** The day to mark as active in the shown month: the field's valid date when it lies there. */
export function jourActif(valeur: string, annee: number, mois: number): number | undefined {
  const position = positionValide(valeur);
  return position?.annee === annee && position.mois === mois ? position.jour : undefined;
}

/** The "JJ/MM/AAAA" written when a day of the shown month is chosen. */
export function dateChoisie(jour: number, mois: number, annee: number): string {
  return `${deuxChiffres(jour)}/${deuxChiffres(mois + 1)}/${annee}`;
}
