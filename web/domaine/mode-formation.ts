// Which records a screen, an export or an exchange may see: training records
// live beside the real ones in the same tables and only training mode shows them.
import type { Fiche } from './types';

export const estFicheFormation = (fiche: Fiche): boolean => fiche.est_formation === true;

/** The records of the current mode: training records in training mode, every other record otherwise. */
export function fichesVisibles<T extends Fiche>(fiches: readonly T[], modeFormation: boolean): T[] {
  return fiches.filter((fiche) => estFicheFormation(fiche) === modeFormation);
}

/** The real records only: what counts, snapshots, sync packages and normal exports carry. */
export function sansFormation<T extends Fiche>(fiches: readonly T[]): T[] {
  return fichesVisibles(fiches, false);
}
