// The CSV file of a module's list: UTF-8 with a byte order mark, ";" between
// cells, CR LF between lines (none after the last), the fields' full labels as
// headers, in catalogue order, and no metadata column; a narrowed list's period
// on a line before the header.
import { protegerFormule } from './csv-garde';
import { dateDuJour } from '../domaine/dates';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';

const A_ENCADRER = /[;"\r\n]/;

/**
 * One cell: a stored number plainly ("150000", "-7500", "1.5"); a text that a
 * spreadsheet would take for a formula behind one more apostrophe; quotes
 * around a value holding ";", a double quote, CR or LF, inner quotes doubled.
 */
export function celluleCsv(valeur: unknown): string {
  if (valeur === undefined || valeur === null) return '';
  if (typeof valeur === 'number' && Number.isFinite(valeur)) return String(valeur);
  const texte = protegerFormule(texteValeur(valeur));
  return A_ENCADRER.test(texte) ? `"${texte.replace(/"/g, '""')}"` : texte;
}

export const ligneCsv = (valeurs: readonly unknown[]) => valeurs.map(celluleCsv).join(';');

/**
 * The whole file's text, byte order mark first, for the records in the order
 * given; `periode` ("Période : du … au …"), when the list was narrowed to one,
 * is a line of its own before the header.
 */
export function texteCsv(module: DefinitionModule, fiches: readonly Fiche[], periode: string | null = null): string {
  const lignes = periode === null ? [] : [ligneCsv([periode])];
  lignes.push(ligneCsv(module.champs.map((champ) => champ.libelle)));
  for (const fiche of fiches) lignes.push(ligneCsv(module.champs.map((champ) => fiche[champ.cle])));
  return '\uFEFF' + lignes.join('\r\n');
}

/** `<moduleId>-JJ-MM-AAAA.csv`, today's date. */
export const nomFichierCsv = (module: DefinitionModule, maintenant: Date = new Date()) =>
  `${module.id}-${dateDuJour(maintenant).replace(/\//g, '-')}.csv`;

export const TYPE_MIME_CSV = 'text/csv;charset=utf-8';
