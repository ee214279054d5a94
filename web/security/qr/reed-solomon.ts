// Reed–Solomon error-correction codewords over GF(256): the remainder of the
// data polynomial, shifted by the number of EC codewords, divided by the
// code's generator polynomial.
import { EXPOSANTS, multiplierGf } from './galois';

/**
 * The generator polynomial of the given degree, (x − 2⁰)(x − 2¹)…(x − 2^(degree−1)),
 * as its coefficients from the highest power down (the leading 1 included).
 */
export function polynomeGenerateur(degre: number): number[] {
  let produit = [1];
  for (let i = 0; i < degre; i++) {
    // Multiply by (x + 2^i): subtraction and addition are the same in GF(2⁸).
    const racine = EXPOSANTS[i]!;
    const suivant = [...produit, 0];
    for (let j = 1; j < suivant.length; j++) suivant[j] = suivant[j]! ^ multiplierGf(produit[j - 1]!, racine);
    produit = suivant;
  }
  return produit;
}

/** The `degre` error-correction codewords of one block of data codewords. */
export function motsCorrection(donnees: readonly number[], degre: number): number[] {
  const generateur = polynomeGenerateur(degre);
  // Long division: `reste` holds the running remainder, highest power first.
  const reste = new Array<number>(degre).fill(0);
  for (const mot of donnees) {
    const facteur = mot ^ reste.shift()!;
    reste.push(0);
    for (let j = 0; j < degre; j++) reste[j] = reste[j]! ^ multiplierGf(generateur[j + 1]!, facteur);
  }
  return reste;
}
