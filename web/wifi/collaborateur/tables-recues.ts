// The module tables of a snapshot answer, training records left out.
import { TABLES_MODULES } from '../../domaine/catalogue';
import type { Fiche } from '../../domaine/types';
import type { TablesRecues } from './types';

const estFiche = (valeur: unknown): valeur is Fiche => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

/** The catalogue's tables found in `tables`; null when the answer has none. */
export function tablesDeReponse(tables: unknown): TablesRecues | null {
  if (typeof tables !== 'object' || tables === null || Array.isArray(tables)) return null;
  const source = tables as Record<string, unknown>;
  const resultat: Record<string, readonly Fiche[]> = {};
  for (const table of TABLES_MODULES) {
    const liste = source[table];
    resultat[table] = Array.isArray(liste) ? liste.filter((f): f is Fiche => estFiche(f) && f.est_formation !== true) : [];
  }
  return resultat;
}
