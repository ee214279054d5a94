// Selection of list rows by record id, and how a deletion names the records it
// takes. The list clears it when its filters change; records dropped by a reload
// may still be in it, so actions take the selected records that are displayed.
import type { Fiche } from '../domaine/types';
import { texteAbrege, texteValeur } from '../domaine/valeurs-fiche';

const idsDe = (fiches: readonly Fiche[]) => fiches.map((fiche) => fiche.id).filter((id) => id !== undefined);

/** A row's checkbox: adds or removes its id. */
export function basculerSelection(selection: readonly string[], id: string): string[] {
  return selection.includes(id) ? selection.filter((autre) => autre !== id) : [...selection, id];
}

/**
 * The header checkbox is checked when exactly the displayed records are
 * selected, and at least one is displayed.
 */
export function toutEstSelectionne(selection: readonly string[], affichees: readonly Fiche[]): boolean {
  const ids = idsDe(affichees);
  const selectionnes = new Set(selection);
  return ids.length > 0 && selection.length === ids.length && ids.every((id) => selectionnes.has(id));
}

/** A click on the header checkbox: clears the selection when it is checked, else selects exactly the displayed records. */
export function basculerToutSelectionner(selection: readonly string[], affichees: readonly Fiche[]): string[] {
  return toutEstSelectionne(selection, affichees) ? [] : idsDe(affichees);
}

/** The selected records that are displayed, in display order: what the selection actions act on. */
export function fichesSelectionneesAffichees(selection: readonly string[], affichees: readonly Fiche[]): Fiche[] {
  const selectionnes = new Set(selection);
  return affichees.filter((fiche) => fiche.id !== undefined && selectionnes.has(fiche.id));
}

/** The selection once records are deleted. */
export function retirerDeSelection(selection: readonly string[], supprimes: readonly string[]): string[] {
  const ecartes = new Set(supprimes);
  return selection.filter((id) => !ecartes.has(id));
}

const NOMMEES = 3;
const LONGUEUR_NOM = 40;

/** "A", "A et B", "A, B et C". */
const enumerer = (noms: readonly string[]) => (noms.length < 2 ? noms.join('') : `${noms.slice(0, -1).join(', ')} et ${noms.at(-1)}`);

/**
 * What a deletion confirmation names: the count, then the records by their code
 * (the id's start when it is empty), the first three and "et N autres".
 */
export function designationSuppression(fiches: readonly Fiche[], cleCode: string): string {
  const noms = fiches.map((fiche) => texteAbrege(texteValeur(fiche[cleCode]).trim() || texteValeur(fiche.id).slice(0, 8), LONGUEUR_NOM));
  const tete = `${noms.length} élément${noms.length > 1 ? 's' : ''} : `;
  if (noms.length <= NOMMEES) return tete + enumerer(noms);
  const autres = noms.length - NOMMEES;
  return `${tete}${noms.slice(0, NOMMEES).join(', ')} et ${autres} autre${autres > 1 ? 's' : ''}`;
}
