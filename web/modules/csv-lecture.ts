// Reading a CSV text into the values of its lines: columns matched by field key
// or full label, an `id` column kept for matching, cell text kept as written
// except for the numbers and dates read from it. A line naming the period,
// which an export of a narrowed list puts first, is passed over.
import { lireSaisieNombre, reglesChamp } from '../domaine/saisie-nombre';
import { analyserCsv, ErreurCsv } from './csv-analyse';
import { retirerProtection } from './csv-garde';
import type { DefinitionChamp, DefinitionModule, Fiche } from '../domaine/types';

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

/**
 * A number cell read by the rules of typed amounts (grouped thousands, cents only
 * in a currency that has them, a ceiling): 0 when empty; a cell those rules
 * refuse makes the whole file refused, with its line and column.
 */
export function nombreCsv(cellule: string, champ: DefinitionChamp, devise: string, ligne: number): number {
  const regles = reglesChamp(champ.type, devise);
  const lu = regles ? lireSaisieNombre(cellule.trim(), { ...regles, negatifs: true }) : null;
  if (!lu) return 0;
  if (!lu.ok) throw new ErreurCsv(`Ligne ${ligne} : « ${champ.libelle} » — ${lu.erreur}`);
  return lu.valeur === '' ? 0 : lu.valeur;
}

/** The value a cell gives its field: a number, a date without the spaces around it, or the text exactly. */
function valeurCellule(champ: DefinitionChamp, cellule: string, devise: string, ligne: number): unknown {
  const texte = retirerProtection(cellule);
  if (champ.type === 'entier' || champ.type === 'montant') return nombreCsv(texte, champ, devise, ligne);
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
export function lireCsv(module: DefinitionModule, texte: string, devise = 'FCFA'): LigneCsv[] | null {
  const [entete, ...lignes] = analyserCsv(...sansLignePeriode(texte));
  if (entete === undefined || lignes.length === 0) return null;
  const colonnes = champsDesColonnes(module, entete.cellules);
  const colonneId = entete.cellules.findIndex((cellule) => cellule.trim().toLowerCase() === 'id');
  return lignes.map(({ ligne, cellules }) => {
    const valeurs: Fiche = {};
    cellules.forEach((cellule, index) => {
      const champ = colonnes[index];
      if (champ) valeurs[champ.cle] = valeurCellule(champ, cellule, devise, ligne);
    });
    return { ligne, valeurs, id: colonneId < 0 ? '' : (cellules[colonneId] ?? '').trim() };
  });
}
