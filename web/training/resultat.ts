// A learner's result for one module, as the `formation` table keeps it, and its
// reading from a stored row that may come from an older or foreign copy.
import type { IdModule } from '../domaine/types';
import { moduleParId } from '../domaine/catalogue';
import { SEUIL_REUSSITE } from './questions';

export interface ResultatFormation {
  id: string;
  apprenant_id: string;
  module_id: IdModule;
  etat: 'reussi' | 'en_cours';
  /** Best mark, 0 to 20. */
  note: number;
  date_reussite?: string;
  date_delivrance?: string;
  reference: string;
}

export const idResultat = (apprenant: string, moduleId: string) => `${apprenant}::${moduleId}`;

export const estReussi = (resultat: ResultatFormation | undefined): boolean =>
  resultat !== undefined && resultat.note >= SEUIL_REUSSITE;

const texteOuAbsent = (valeur: unknown) => (typeof valeur === 'string' && valeur !== '' ? valeur : undefined);

/** A stored row as a result, or nothing when its module id is not a catalogue module's text id. */
export function lireResultat(ligne: Readonly<Record<string, unknown>>): ResultatFormation | undefined {
  const moduleId = ligne.module_id;
  if (typeof moduleId !== 'string' || !moduleParId(moduleId)) return undefined;
  const note = Number(ligne.note);
  const resultat: ResultatFormation = {
    id: String(ligne.id),
    apprenant_id: String(ligne.apprenant_id),
    module_id: moduleId as IdModule,
    etat: ligne.etat === 'reussi' ? 'reussi' : 'en_cours',
    note: Number.isFinite(note) ? Math.min(Math.max(note, 0), 20) : 0,
    reference: typeof ligne.reference === 'string' ? ligne.reference : '',
  };
  const dateReussite = texteOuAbsent(ligne.date_reussite);
  const dateDelivrance = texteOuAbsent(ligne.date_delivrance);
  if (dateReussite) resultat.date_reussite = dateReussite;
  if (dateDelivrance) resultat.date_delivrance = dateDelivrance;
  return resultat;
}

/** The learner's results by module: rows of other learners and of unknown modules are left out. */
export function resultatsDeLApprenant(
  lignes: readonly Readonly<Record<string, unknown>>[],
  apprenant: string,
): Map<IdModule, ResultatFormation> {
  const resultats = new Map<IdModule, ResultatFormation>();
  for (const ligne of lignes) {
    if (String(ligne.apprenant_id) !== apprenant) continue;
    const resultat = lireResultat(ligne);
    if (resultat) resultats.set(resultat.module_id, resultat);
  }
  return resultats;
}
