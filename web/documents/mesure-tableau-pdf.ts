// Rough measures of a PDF table taken before the generator lays it out: the
// width of each column, how many characters fit on one of its lines, and
// whether a row may be taller than a page. The generator drops a row it was
// told never to split when that row cannot fit on one page.

// Widest Roboto letters ("M", "W") and a generous average, in em: chunks of
// the first never overflow a column; lines counted with the second are rather
// too many than too few, so a doubtful row is let split.
const LETTRE_LARGE_EM = 0.95;
const LETTRE_MOYENNE_EM = 0.7;
const INTERLIGNE_EM = 1.2;

// Page height less the top and bottom margins (28 and 42 pt), in points.
const HAUTEUR_UTILE_PT = { portrait: 841.89 - 70, paysage: 595.28 - 70 };
// A row taller than this share of the page is let split: the first page has the
// document's header above the table, the others its repeated header row.
const PART_PAGE = 0.8;

/** Column widths in points: "34%" is a share of the whole, "*" (or anything else) an equal share of what remains. */
export function largeursPt(largeurs: readonly string[], largeurTotale: number): number[] {
  const pourcentages = largeurs.map((largeur) => (/^\d+(\.\d+)?%$/.test(largeur) ? (largeurTotale * parseFloat(largeur)) / 100 : null));
  const fixe = pourcentages.reduce<number>((total, largeur) => total + (largeur ?? 0), 0);
  const libres = pourcentages.filter((largeur) => largeur === null).length;
  const part = libres > 0 ? Math.max(0, largeurTotale - fixe) / libres : 0;
  return pourcentages.map((largeur) => largeur ?? part);
}

/** How many of the widest letters fit on a line of `largeurPt` (at least 4, at most 20). */
export function caracteresParLigne(largeurPt: number, taillePolice: number): number {
  return Math.min(20, Math.max(4, Math.floor(largeurPt / (taillePolice * LETTRE_LARGE_EM))));
}

function lignesCellule(texte: string, largeurPt: number, taillePolice: number): number {
  const parLigne = Math.max(1, largeurPt / (taillePolice * LETTRE_MOYENNE_EM));
  return texte.split('\n').reduce((total, paragraphe) => total + Math.max(1, Math.ceil(paragraphe.length / parLigne)), 0);
}

/** Whether one of the rows, its cells' text wrapped in their columns, may not fit on one page. */
export function rangeeTropHaute(lignes: readonly (readonly string[])[], largeursCellules: readonly number[], taillePolice: number, paysage: boolean): boolean {
  const limite = (paysage ? HAUTEUR_UTILE_PT.paysage : HAUTEUR_UTILE_PT.portrait) * PART_PAGE;
  const hauteurLigne = taillePolice * INTERLIGNE_EM;
  return lignes.some((ligne) =>
    ligne.some((texte, colonne) => lignesCellule(texte, largeursCellules[colonne] ?? 1, taillePolice) * hauteurLigne > limite),
  );
}
