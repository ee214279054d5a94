// Reading a CSV text back into new records of a module: columns matched by field
// key or full label, cell text kept as written except for the numbers and dates
// read from it, computed fields recomputed and automatic values filled in.
import { analyserCsv } from './csv-analyse';
import { retirerProtection } from './csv-garde';
import type { DefinitionChamp, DefinitionModule, Fiche } from './types';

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

/** Computed fields recomputed; empty fields with an automatic value (code, today) filled in. */
function completer(module: DefinitionModule, fiche: Fiche): Fiche {
  for (const champ of module.champs) {
    if (champ.calcule) fiche[champ.cle] = champ.calcule(fiche);
    else if (champ.auto && (fiche[champ.cle] === undefined || fiche[champ.cle] === '')) fiche[champ.cle] = champ.auto();
  }
  return fiche;
}

/**
 * The new records a CSV text describes, or null when it holds no data line.
 * Throws `ErreurCsv` (French message) for a malformed or too long file.
 */
export function fichesDepuisCsv(module: DefinitionModule, texte: string): Fiche[] | null {
  const [entete, ...lignes] = analyserCsv(texte);
  if (entete === undefined || lignes.length === 0) return null;
  const colonnes = champsDesColonnes(module, entete.cellules);
  return lignes.map(({ cellules }) => {
    const fiche: Fiche = { est_exemple: false };
    cellules.forEach((cellule, index) => {
      const champ = colonnes[index];
      if (champ) fiche[champ.cle] = valeurCellule(champ, cellule);
    });
    return completer(module, fiche);
  });
}
