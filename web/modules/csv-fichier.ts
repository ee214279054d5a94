// Reading a chosen CSV file into the records to import, or the French message
// that says why there are none. The size is checked before the file is read.
import { ErreurCsv } from './csv-analyse';
import { fichesDepuisCsv } from './csv-lecture';
import type { DefinitionModule, Fiche } from './types';

export const OCTETS_MAX_CSV = 20 * 1024 * 1024;
export const MESSAGE_CSV_TROP_VOLUMINEUX = 'Fichier CSV trop volumineux : 20 Mo au plus.';
export const MESSAGE_CSV_VIDE = 'Le fichier CSV ne contient aucune donnée à importer.';
export const MESSAGE_CSV_ILLISIBLE = "Impossible de lire ce fichier CSV. Vérifiez l'encodage UTF-8 et les colonnes.";

/** The file's text as strict UTF-8: a file in another encoding is refused, not garbled. */
async function lireUtf8(fichier: Pick<Blob, 'arrayBuffer'>): Promise<string> {
  return new TextDecoder('utf-8', { fatal: true }).decode(await fichier.arrayBuffer());
}

/** The records a chosen file describes, or the message to show instead. */
export async function lireFichesCsv(module: DefinitionModule, fichier: Pick<Blob, 'size' | 'arrayBuffer'>): Promise<Fiche[] | string> {
  if (fichier.size > OCTETS_MAX_CSV) return MESSAGE_CSV_TROP_VOLUMINEUX;
  try {
    return fichesDepuisCsv(module, await lireUtf8(fichier)) ?? MESSAGE_CSV_VIDE;
  } catch (erreur) {
    return erreur instanceof ErreurCsv ? erreur.message : MESSAGE_CSV_ILLISIBLE;
  }
}
