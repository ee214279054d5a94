// Reading a chosen CSV file into the plan of its import against the module's
// records, or the French message that says why there is none. The size is
// checked before the file is read.
import { ErreurCsv } from './csv-analyse';
import { lireCsv } from './csv-lecture';
import { planifierImport, type PlanImport } from './csv-plan';
import type { DefinitionModule, Fiche } from '../domaine/types';

export const OCTETS_MAX_CSV = 20 * 1024 * 1024;
export const MESSAGE_CSV_TROP_VOLUMINEUX = 'Fichier CSV trop volumineux : 20 Mo au plus.';
export const MESSAGE_CSV_VIDE = 'Le fichier CSV ne contient aucune donnée à importer.';
export const MESSAGE_CSV_ILLISIBLE = "Impossible de lire ce fichier CSV. Vérifiez l'encodage UTF-8 et les colonnes.";

/** The file's text as strict UTF-8: a file in another encoding is refused, not garbled. */
async function lireUtf8(fichier: Pick<Blob, 'arrayBuffer'>): Promise<string> {
  return new TextDecoder('utf-8', { fatal: true }).decode(await fichier.arrayBuffer());
}

/** What importing a chosen file into a module holding `existantes` would do, or the message to show instead. */
export async function lirePlanCsv(
  module: DefinitionModule,
  fichier: Pick<Blob, 'size' | 'arrayBuffer'>,
  existantes: readonly Fiche[],
  devise: string,
): Promise<PlanImport | string> {
  if (fichier.size > OCTETS_MAX_CSV) return MESSAGE_CSV_TROP_VOLUMINEUX;
  try {
    const lignes = lireCsv(module, await lireUtf8(fichier), devise);
    return lignes ? planifierImport(module, existantes, lignes) : MESSAGE_CSV_VIDE;
  } catch (erreur) {
    return erreur instanceof ErreurCsv ? erreur.message : MESSAGE_CSV_ILLISIBLE;
  }
}
