// The texts of a PDF definition made fit for its embedded font: break
// opportunities inside long unbroken runs (a 5,000-character word would
// otherwise widen its column off the page or lose its row), and characters the
// font cannot draw replaced by a visible mark rather than an unexplained gap.
// Only the PDF's copy of a text changes, never the stored data.

/** A zero-width space: an invisible place where a line may break. */
export const COUPURE = '\u200b';

/** What a character the font lacks prints as. */
export const CARACTERE_ABSENT = '□';

// Longer than any French word ("anticonstitutionnellement" has 25 letters):
// shorter runs keep breaking at their spaces and hyphens only.
const MOT_LE_PLUS_LONG = 25;
const TAILLE_MORCEAU = 20;

const SEGMENTEUR = new Intl.Segmenter('fr', { granularity: 'grapheme' });
const graphemes = (texte: string) => Array.from(SEGMENTEUR.segment(texte), (morceau) => morceau.segment);

/** Runs longer than a word cut every `taille` characters (as the reader sees them) with a zero-width space. */
export function avecCoupures(texte: string, taille = TAILLE_MORCEAU): string {
  return texte.replace(/[^\s\u200b]{26,}/g, (suite) => {
    const morceaux = graphemes(suite);
    if (morceaux.length <= MOT_LE_PLUS_LONG) return suite;
    return morceaux.map((morceau, i) => (i > 0 && i % taille === 0 ? COUPURE + morceau : morceau)).join('');
  });
}

// Kept whatever the font says: the generator lays these out itself.
const MISE_EN_PAGE = new Set(['\n', '\r', '\t']);
// Drawn with a glyph of the same meaning the font has: French typography puts
// narrow no-break spaces before ":" and inside «  ».
const EQUIVALENTS: Readonly<Record<string, string>> = { '\u202f': '\u00a0' };

/**
 * The text with each character (as the reader sees it: an emoji with its
 * modifiers is one) that the font cannot draw replaced by "□", and how many were.
 */
export function remplacerAbsents(texte: string, couvert: (code: number) => boolean): { texte: string; remplaces: number } {
  let remplaces = 0;
  const imprimable = graphemes(texte.normalize('NFC')).map((grapheme) => {
    const equivalent = EQUIVALENTS[grapheme] ?? grapheme;
    if ([...equivalent].every((c) => MISE_EN_PAGE.has(c) || couvert(c.codePointAt(0)!))) return equivalent;
    remplaces += 1;
    return CARACTERE_ABSENT;
  });
  return { texte: imprimable.join(''), remplaces };
}

// The members of a definition node that hold text or further nodes; any other
// member (images, canvas, widths, colours, styles) is left as it is.
const MEMBRES_TEXTE = new Set(['text', 'content', 'stack', 'columns', 'ul', 'ol']);

/** A copy of a definition node with `transformer` applied to every text it prints. */
export function transformerTextes(noeud: unknown, transformer: (texte: string) => string): unknown {
  if (typeof noeud === 'string') return transformer(noeud);
  if (Array.isArray(noeud)) return noeud.map((enfant) => transformerTextes(enfant, transformer));
  if (typeof noeud !== 'object' || noeud === null) return noeud;
  const copie: Record<string, unknown> = {};
  for (const [cle, valeur] of Object.entries(noeud)) {
    if (MEMBRES_TEXTE.has(cle)) copie[cle] = transformerTextes(valeur, transformer);
    else if (cle === 'table' && typeof valeur === 'object' && valeur !== null) {
      const table = valeur as Record<string, unknown>;
      copie[cle] = { ...table, body: transformerTextes(table.body, transformer) };
    } else copie[cle] = valeur;
  }
  return copie;
}
