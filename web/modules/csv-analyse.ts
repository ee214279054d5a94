// Splitting a CSV text into records of cells. Cell text is kept exactly as
// written (spaces and line breaks included); a malformed file is refused with
// the line at fault instead of being read into merged or shifted records.

export const LIGNES_MAX_CSV = 50_000;
export const MESSAGE_CSV_TROP_LONG = 'Fichier CSV trop long : 50 000 lignes au plus.';

/** A file the import refuses; its message is shown as it is. */
export class ErreurCsv extends Error {
  override name = 'ErreurCsv';
}

export interface EnregistrementCsv {
  /** The file's line (from 1, the header's) where the record starts. */
  ligne: number;
  cellules: string[];
}

interface Curseur {
  readonly source: string;
  readonly separateur: number;
  i: number;
  ligne: number;
}

// Character codes are compared: the loops run over every character of files up to 20 MB.
const [LF, CR, GUILLEMET] = [10, 13, 34];

function finDeCellule(c: Curseur): boolean {
  if (c.i >= c.source.length) return true;
  const code = c.source.charCodeAt(c.i);
  return code === c.separateur || code === LF || (code === CR && c.source.charCodeAt(c.i + 1) === LF);
}

/** ";" when the header holds one anywhere (quoted parts included), else ",". */
function separateurDe(source: string): ';' | ',' {
  let guillemets = false;
  let contenu = false;
  for (const c of source) {
    if (c === ';') return ';';
    if (c === '"') guillemets = !guillemets;
    else if (c === '\n' && !guillemets && contenu) break;
    contenu ||= c.trim() !== '';
  }
  return ',';
}

/** A cell between double quotes: "" stands for one quote; only a separator or line end may follow. */
function celluleEntreGuillemets(c: Curseur): string {
  const ouverture = c.ligne;
  let texte = '';
  let debut = c.i + 1;
  for (;;) {
    const guillemet = c.source.indexOf('"', debut);
    if (guillemet < 0) throw new ErreurCsv(`Ligne ${ouverture} : guillemets ouverts jamais refermés.`);
    texte += c.source.slice(debut, guillemet);
    for (let i = debut; i < guillemet; i += 1) if (c.source.charCodeAt(i) === LF) c.ligne += 1;
    if (c.source.charCodeAt(guillemet + 1) !== GUILLEMET) {
      c.i = guillemet + 1;
      break;
    }
    texte += '"';
    debut = guillemet + 2;
  }
  if (!finDeCellule(c)) throw new ErreurCsv(`Ligne ${c.ligne} : texte inattendu après une cellule entre guillemets.`);
  return texte;
}

/** A cell from the cursor, which is left on the separator, the line end or the end of the text. */
function cellule(c: Curseur): string {
  if (c.source.charCodeAt(c.i) === GUILLEMET) return celluleEntreGuillemets(c);
  const debut = c.i;
  for (; !finDeCellule(c); c.i += 1) {
    if (c.source.charCodeAt(c.i) === GUILLEMET) {
      throw new ErreurCsv(`Ligne ${c.ligne} : guillemet inattendu dans une cellule non entre guillemets.`);
    }
  }
  return c.source.slice(debut, c.i);
}

/** One record and its line break; null for a record holding only white space. */
function enregistrement(c: Curseur): EnregistrementCsv | null {
  const ligne = c.ligne;
  const entreGuillemets = c.source.charCodeAt(c.i) === GUILLEMET;
  const cellules = [cellule(c)];
  while (c.source.charCodeAt(c.i) === c.separateur) {
    c.i += 1;
    cellules.push(cellule(c));
  }
  const blanc = cellules.length === 1 && !entreGuillemets && cellules[0]!.trim() === '';
  if (c.source.charCodeAt(c.i) === CR) c.i += 1;
  if (c.source.charCodeAt(c.i) === LF) {
    c.i += 1;
    c.ligne += 1;
  }
  return blanc ? null : { ligne, cellules };
}

/**
 * The records of a CSV text, header first (a leading byte order mark removed,
 * records holding only white space left out), split at CR LF or LF outside
 * quoted cells. Stops as soon as the data lines pass the limit. `premiereLigne`
 * is the file's line number of the text's first line.
 */
export function analyserCsv(texte: string, premiereLigne = 1): EnregistrementCsv[] {
  const source = texte.startsWith('\uFEFF') ? texte.slice(1) : texte;
  const curseur: Curseur = { source, separateur: separateurDe(source).charCodeAt(0), i: 0, ligne: premiereLigne };
  const enregistrements: EnregistrementCsv[] = [];
  while (curseur.i < source.length) {
    const lu = enregistrement(curseur);
    if (!lu) continue;
    // The header plus LIGNES_MAX_CSV data lines are read; one more is refused.
    if (enregistrements.length > LIGNES_MAX_CSV) throw new ErreurCsv(MESSAGE_CSV_TROP_LONG);
    enregistrements.push(lu);
  }
  return enregistrements;
}
