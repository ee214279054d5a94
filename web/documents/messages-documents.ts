// The module banner's texts after an export, a print or a blank form, and the PDF names.
import type { Orientation } from './demande-document';
import { libelleOrientation } from './geometrie-page';

export interface IssueDocument {
  termine: string;
  echec: string;
  erreur: string;
}

export const ISSUE_EXPORT: IssueDocument = { termine: 'Export PDF terminé', echec: "Échec de l'export PDF.", erreur: 'Erreur export PDF : ' };
export const ISSUE_IMPRESSION: IssueDocument = { termine: 'Impression prête', echec: 'Impression impossible.', erreur: 'Erreur impression : ' };
export const ISSUE_VIERGE: IssueDocument = { termine: 'Fiche vierge PDF générée', echec: 'Échec fiche vierge.', erreur: 'Erreur export PDF : ' };

/** Closes the message of a file in which characters the font lacks were printed as "□". */
export const NOTE_CARACTERES_REMPLACES = ' — certains caractères absents de la police ont été remplacés par □.';

interface ResultatDocument {
  ok: boolean;
  message?: string;
  caracteresRemplaces?: number;
}

/**
 * The result's own message with the orientation label, else the generic success
 * or failure text; a file with replaced characters says so.
 */
export function messageDocument(resultat: ResultatDocument | null, orientation: Orientation, issue: IssueDocument): string {
  const libelle = libelleOrientation(orientation);
  const note = resultat?.ok && (resultat.caracteresRemplaces ?? 0) > 0 ? NOTE_CARACTERES_REMPLACES : '';
  if (resultat?.message) return `${resultat.message} (${libelle})${note}`;
  return resultat?.ok ? `${issue.termine} (${libelle})${note || '.'}` : issue.echec;
}

export function messageErreur(erreur: unknown, issue: IssueDocument): string {
  return issue.erreur + (erreur instanceof Error ? erreur.message : String(erreur));
}

/** "module1-portrait-1765450000000.pdf". */
export function nomFichierDocument(moduleId: string, orientation: Orientation, maintenantMs: number): string {
  return `${moduleId}-${orientation}-${maintenantMs}.pdf`;
}
