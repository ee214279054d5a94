// The function patterns of a symbol, laid out as ISO/IEC 18004 places them:
// finders with their separators, timing lines, alignment patterns, the dark
// module, the format information and, from version 7, the version information.
import { MatriceQr } from './matrice';
import { coteVersion, type VersionQr } from './versions';

/** Level L with mask pattern 000, after the BCH code and the format mask. */
export const INFORMATION_FORMAT = 30660;

const bit = (valeur: number, rang: number): boolean => ((valeur >>> rang) & 1) === 1;

/**
 * Concentric square rings around a centre, dark or light by their distance
 * (Chebyshev) from it; positions outside the grid are skipped.
 */
function poserAnneaux(matrice: MatriceQr, ligne: number, colonne: number, sombreA: readonly boolean[]): void {
  const rayon = sombreA.length - 1;
  for (let dl = -rayon; dl <= rayon; dl++) {
    for (let dc = -rayon; dc <= rayon; dc++) {
      if (!matrice.contient(ligne + dl, colonne + dc)) continue;
      matrice.poserFonction(ligne + dl, colonne + dc, sombreA[Math.max(Math.abs(dl), Math.abs(dc))]!);
    }
  }
}

// A finder: 3 × 3 core, light ring, dark ring, then the light separator.
const ANNEAUX_REPERE = [true, true, false, true, false];
// An alignment pattern: dark centre, light ring, dark ring.
const ANNEAUX_ALIGNEMENT = [true, false, true];

function poserReperesEtSynchronisation(matrice: MatriceQr): void {
  const dernier = matrice.cote - 1;
  poserAnneaux(matrice, 3, 3, ANNEAUX_REPERE);
  poserAnneaux(matrice, 3, dernier - 3, ANNEAUX_REPERE);
  poserAnneaux(matrice, dernier - 3, 3, ANNEAUX_REPERE);
  for (let i = 8; i <= dernier - 8; i++) {
    matrice.poserFonction(6, i, i % 2 === 0);
    matrice.poserFonction(i, 6, i % 2 === 0);
  }
}

function poserAlignements(matrice: MatriceQr, centres: readonly number[]): void {
  const premier = centres[0];
  const dernier = centres[centres.length - 1];
  for (const ligne of centres) {
    for (const colonne of centres) {
      // The three corners that hold a finder get no alignment pattern.
      const surRepere =
        (ligne === premier && colonne === premier) ||
        (ligne === premier && colonne === dernier) ||
        (ligne === dernier && colonne === premier);
      if (!surRepere) poserAnneaux(matrice, ligne, colonne, ANNEAUX_ALIGNEMENT);
    }
  }
}

/** Both copies of the 15 format bits, least significant first, and the dark module. */
function poserFormat(matrice: MatriceQr): void {
  const cote = matrice.cote;
  for (let i = 0; i < 15; i++) {
    const sombre = bit(INFORMATION_FORMAT, i);
    // Around the top-left finder: down column 8 (bits 0–7, skipping the timing row), then leftwards along row 8.
    if (i < 8) matrice.poserFonction(i < 6 ? i : i + 1, 8, sombre);
    else matrice.poserFonction(8, i < 9 ? 7 : 14 - i, sombre);
    // Split copy: row 8 under the top-right finder, then column 8 beside the bottom-left one.
    if (i < 8) matrice.poserFonction(8, cote - 1 - i, sombre);
    else matrice.poserFonction(cote - 15 + i, 8, sombre);
  }
  matrice.poserFonction(cote - 8, 8, true);
}

/** The two 6 × 3 version blocks, beside the top-right and the bottom-left finders. */
function poserInformationVersion(matrice: MatriceQr, information: number): void {
  for (let i = 0; i < 18; i++) {
    const petit = Math.floor(i / 3);
    const grand = matrice.cote - 11 + (i % 3);
    matrice.poserFonction(petit, grand, bit(information, i));
    matrice.poserFonction(grand, petit, bit(information, i));
  }
}

/** A grid of the version's side holding every function pattern; data modules are left light. */
export function matriceAvecMotifs(version: VersionQr): MatriceQr {
  const matrice = new MatriceQr(coteVersion(version));
  poserReperesEtSynchronisation(matrice);
  poserAlignements(matrice, version.centresAlignement);
  poserFormat(matrice);
  if (version.informationVersion !== undefined) poserInformationVersion(matrice, version.informationVersion);
  return matrice;
}
