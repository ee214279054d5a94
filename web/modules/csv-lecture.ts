// Reading a CSV text into the values of its lines: columns matched by field key
// or full label, an `id` column kept for matching, cell text kept as written
// except for the numbers and dates read from it. A line naming the period,
// which an export of a narrowed list puts first, is passed over.
import { analyserCsv } from './csv-analyse';
import { retirerProtection } from './csv-garde';
import type { DefinitionChamp, DefinitionModule, Fiche } from './types';

export interface LigneCsv {
  /** The file's line (from 1) where the record starts. */
  ligne: number;
  /** The values of the columns that name a field, and only those. */
  valeurs: Fiche;
  /** The cell of an `id` column, trimmed; empty when the file has none. */
  id: string;
}

const LIGNE_PERIODE = /^\uFEFF?Période : [^\r\n]*(\r\n|\n|$)/;

/** For each header cell, the field it names by key or else by full label (any case, spaces around ignored), or none. */
export function champsDesColonnes(module: DefinitionModule, entetes: readonly string[]): (DefinitionChamp | undefined)[] {
  return entetes.map((entete) => {
    const nom = entete.trim().toLowerCase();
    return (
      module.champs.find((champ) => champ.cle.toLowerCase() === nom) ??
      module.champs.find((champ) => champ.libelle.toLowerCase() === nom)
    );
  });
}

/** White space (no-break spaces included) removed, first "," as the decimal point; 0 when not a number. */
export function nombreCsv(cellule: string): number {
  const nombre = Number(cellule.replace(/\s/g, '').replace(',', '.'));
  return Number.isFinite(nombre) ? nombre : 0;
}

/** The value a cell gives its field: a number, a date without the spaces around it, or the text exactly. */
function valeurCellule(champ: DefinitionChamp, cellule: string): unknown {
  const texte = retirerProtection(cellule);
  if (champ.type === 'entier' || champ.type === 'montant') return nombreCsv(texte);
  return champ.type === 'date' ? texte.trim() : texte;
}

/** The text without a first line naming a period, and the file's line number of what is left. */
function sansLignePeriode(texte: string): [string, number] {
  const periode = LIGNE_PERIODE.exec(texte);
  return periode ? [texte.slice(periode[0].length), 2] : [texte, 1];
}

/**
 * The lines a CSV text describes, or null when it holds no data line.
 * Throws `ErreurCsv` (French message) for a malformed or too long file.
 */
export function lireCsv(module: DefinitionModule, texte: string): LigneCsv[] | null {
  const [entete, ...lignes] = analyserCsv(...sansLignePeriode(texte));
  if (entete === undefined || lignes.length === 0) return null;
  const colonnes = champsDesColonnes(module, entete.cellules);
  const colonneId = entete.cellules.findIndex((cellule) => cellule.trim().toLowerCase() === 'id');
  return lignes.map(({ ligne, cellules }) => {
    const valeurs: Fiche = {};
    cellules.forEach((cellule, index) => {
      const champ = colonnes[index];
      if (champ) valeurs[champ.cle] = valeurCellule(champ, cellule);
    });
    return { ligne, valeurs, id: colonneId < 0 ? '' : (cellules[colonneId] ?? '').trim() };
  });
}
