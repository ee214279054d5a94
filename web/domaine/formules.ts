// The two computed fields every module shares, on `quantite`, `prix_unitaire`
// and `montant_verse`. Empty values and values that are not numbers count as 0.
import type { Fiche } from './types';

export function nombreOuZero(valeur: unknown): number {
  if (typeof valeur === 'number') return Number.isFinite(valeur) ? valeur : 0;
  if (typeof valeur === 'string' && valeur.trim() !== '') {
    const nombre = Number(valeur);
    return Number.isFinite(nombre) ? nombre : 0;
  }
  return 0;
}

/** max(0, quantite × prix_unitaire). */
export function montantTotal(fiche: Fiche): number {
  return Math.max(0, nombreOuZero(fiche.quantite) * nombreOuZero(fiche.prix_unitaire));
}

/** max(0, total − montant_verse), the total recomputed rather than read from the record. */
export function resteAPayer(fiche: Fiche): number {
  return Math.max(0, montantTotal(fiche) - nombreOuZero(fiche.montant_verse));
}
