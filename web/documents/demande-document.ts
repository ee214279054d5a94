// The document request: the one structure from which the preview, the PDF file and
// the printed page are all produced.
import type { AlignementH, Densite, ReglageAlignement } from './alignement';
import type { Structure } from './identite';

export type Orientation = 'portrait' | 'landscape';

export interface DemandeDocument {
  titre: string;
  reference?: string;
  /** "JJ/MM/AAAA"; the preview shows today when it is empty. */
  dateDocument: string;
  structure: Structure;
  entetes: string[];
  lignes: string[][];
  alignements: AlignementH[];
  alignementsEntetes?: ReglageAlignement[];
  alignementsCellules?: ReglageAlignement[][];
  densiteTableau?: Densite;
  largeursColonnes?: string[];
  signable: boolean;
  orientation?: Orientation;
  typeDocument?: 'fiche' | 'liste';
  /** Paragraphs stated above the table (a receipt's acknowledgement). */
  declaration?: string[];
  /** One line in bold under the statement ("Reste dû : …"). */
  mentionForte?: string;
  /** A word across the page ("ANNULÉ"). */
  filigrane?: string;
}
