// A request rendered to PDF and saved (opened afterwards in the desktop window).
import type { DemandeDocument } from './demande-document';
import { definitionPdf } from './definition-pdf';
import { enregistrerFichier, type ResultatEnregistrement } from './enregistrer-fichier';
import { genererPdf, type DefinitionPdf } from './generateur-pdf';
import { structurePourPdf } from './images-pdf';

export type ResultatExport = ResultatEnregistrement & {
  definition: DefinitionPdf;
  /** How many characters the font lacks were printed as "□". */
  caracteresRemplaces: number;
};

/** "name.pdf" whether or not the name already ends with the extension. */
export function nomFichierPdf(nom: string): string {
  return nom.toLowerCase().endsWith('.pdf') ? nom : nom + '.pdf';
}

/** Renders and saves; fails when the generator cannot load or rejects the definition. */
export async function exporterPdf(demande: DemandeDocument, nomFichier: string, ouvrirApres = true): Promise<ResultatExport> {
  const definition = definitionPdf({ ...demande, structure: await structurePourPdf(demande.structure) });
  const { base64, caracteresRemplaces } = await genererPdf(definition);
  const resultat = await enregistrerFichier(nomFichierPdf(nomFichier), 'application/pdf', base64, ouvrirApres);
  return { ...resultat, definition, caracteresRemplaces };
}
