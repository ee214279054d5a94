// Data placement: the codeword bits fill the modules left free by the function
// patterns, in two-column strips from the right edge, alternately upwards and
// downwards, then mask pattern 000 inverts every data module whose row plus
// column is even.
import type { MatriceQr } from './matrice';

const COLONNE_SYNCHRONISATION = 6;

/** Bit `rang` of the sequence, most significant bit of each codeword first; 0 past its end. */
function bitSequence(sequence: readonly number[], rang: number): boolean {
  const mot = sequence[rang >> 3];
  return mot !== undefined && ((mot >>> (7 - (rang & 7))) & 1) === 1;
}

export function placerDonnees(matrice: MatriceQr, sequence: readonly number[]): void {
  const cote = matrice.cote;
  let rang = 0;
  let montee = true;
  for (let droite = cote - 1; droite > 0; droite -= 2) {
    // The vertical timing line is skipped whole: the strips left of it shift by one column.
    if (droite === COLONNE_SYNCHRONISATION) droite--;
    for (let pas = 0; pas < cote; pas++) {
      const ligne = montee ? cote - 1 - pas : pas;
      for (const colonne of [droite, droite - 1]) {
        if (matrice.estFonction(ligne, colonne)) continue;
        const masque = (ligne + colonne) % 2 === 0;
        matrice.poserDonnee(ligne, colonne, bitSequence(sequence, rang++) !== masque);
      }
    }
    montee = !montee;
  }
}
