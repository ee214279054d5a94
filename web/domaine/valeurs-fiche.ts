// Reading and storing record values without trusting their shape. A record may
// come from a collaborator, a package or a backup: a member can hold an object
// whose conversion to text throws (`{"toString":0}`), an array, a symbol, a
// bigint or a huge text. Every screen reads values through these functions, and
// the save keeps only the simple types, so one bad record cannot blank a screen.
import type { Fiche } from './types';

/** The types a record member may hold once stored. */
export type ValeurSimple = string | number | boolean | null;

/** Shown in place of a value that cannot be turned into text. */
export const TEXTE_ILLISIBLE = '(valeur illisible)';

/** The JSON text of a value, or the unreadable-value text (cycles, bigint, throwing getters, functions). */
function texteJson(valeur: unknown): string {
  try {
    const texte: unknown = JSON.stringify(valeur);
    return typeof texte === 'string' ? texte : TEXTE_ILLISIBLE;
  } catch {
    return TEXTE_ILLISIBLE;
  }
}

/**
 * A value reduced to text, number, boolean or null: objects and arrays become
 * their JSON text, a bigint its digits, `undefined` null. Never throws.
 */
export function valeurSimple(valeur: unknown): ValeurSimple {
  switch (typeof valeur) {
    case 'string':
    case 'number':
    case 'boolean':
      return valeur;
    case 'undefined':
      return null;
    case 'bigint':
      return valeur.toString();
    case 'symbol':
      return valeur.description ?? '';
    default:
      return valeur === null ? null : texteJson(valeur);
  }
}

/** A value as text: "" for nothing, the JSON text of an object. Never throws. */
export function texteValeur(valeur: unknown): string {
  if (typeof valeur === 'string') return valeur;
  const simple = valeurSimple(valeur);
  return simple === null ? '' : String(simple);
}

/** A value as a number (NaN when it is not a number, a numeric text or a boolean). Never throws. */
export function nombreValeur(valeur: unknown): number {
  switch (typeof valeur) {
    case 'number':
      return valeur;
    case 'string':
    case 'boolean':
    case 'bigint':
      return Number(valeur);
    default:
      return Number.NaN;
  }
}

/** At most `longueur` characters of a value's text, "…" marking a cut. */
export function texteAbrege(valeur: unknown, longueur: number): string {
  const texte = texteValeur(valeur);
  return texte.length > longueur ? `${texte.slice(0, longueur)}…` : texte;
}

// A cell or a sheet item stays readable whatever a record holds: the form shows the whole text.
const LONGUEUR_CELLULE = 200;
const LONGUEUR_ELEMENT_FICHE = 5000;

/** A value as a list cell shows it. */
export const texteCellule = (valeur: unknown) => texteAbrege(valeur, LONGUEUR_CELLULE);

/** A value as a record sheet shows it. */
export const texteElementFiche = (valeur: unknown) => texteAbrege(valeur, LONGUEUR_ELEMENT_FICHE);

function lireMembre(fiche: Fiche, cle: string): unknown {
  try {
    return fiche[cle];
  } catch {
    return TEXTE_ILLISIBLE;
  }
}

/**
 * A copy of the record whose every member holds a simple value. Keys are copied
 * as own data properties, so a `__proto__` key stays a plain member.
 */
export function ficheSimple(fiche: Fiche): Fiche {
  return Object.fromEntries(Object.keys(fiche).map((cle) => [cle, valeurSimple(lireMembre(fiche, cle))])) as Fiche;
}
