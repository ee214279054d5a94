// Selection of list rows by record id. It outlives changes of the search and
// the filter, so it may hold records that are not displayed.
import type { Fiche } from './types';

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

/** The selected records that are displayed, in display order ("Exporter PDF sélection"). */
export function fichesSelectionneesAffichees(selection: readonly string[], affichees: readonly Fiche[]): Fiche[] {
  const selectionnes = new Set(selection);
  return affichees.filter((fiche) => fiche.id !== undefined && selectionnes.has(fiche.id));
}

/** The selection once records are deleted. */
export function retirerDeSelection(selection: readonly string[], supprimes: readonly string[]): string[] {
  const ecartes = new Set(supprimes);
  return selection.filter((id) => !ecartes.has(id));
}
