// Navigation history: the previous locations, the most recent last.
import type { Emplacement } from './ecrans';

export const TAILLE_HISTORIQUE = 40;

const memeEmplacement = (a: Emplacement, b: Emplacement) =>
  a.ecran === b.ecran && (a.ecran !== 'module' || a.moduleId === b.moduleId);

/** The history after leaving `courant` for `cible`; unchanged when they are the same place. */
export function pousserHistorique(
  historique: readonly Emplacement[],
  courant: Emplacement,
  cible: Emplacement,
): Emplacement[] {
  if (memeEmplacement(courant, cible)) return [...historique];
  return [...historique, courant].slice(-TAILLE_HISTORIQUE);
}

/**
 * Where going back leads: the last location, or the dashboard when the history is
 * empty, or nowhere when already on the dashboard with nothing behind.
 */
export function retourHistorique(
  historique: readonly Emplacement[],
  courant: Emplacement,
): { historique: Emplacement[]; cible: Emplacement | null } {
  const precedent = historique.at(-1);
  if (precedent) return { historique: historique.slice(0, -1), cible: precedent };
  return { historique: [], cible: courant.ecran === 'accueil' ? null : { ecran: 'accueil' } };
}
