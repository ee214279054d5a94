// Arithmetic in GF(256) as QR error correction uses it: the field built on the
// primitive polynomial x⁸ + x⁴ + x³ + x² + 1 (285) with generator 2. Addition
// is exclusive or; multiplication goes through logarithms.

const POLYNOME_PRIMITIF = 0x11d;

/**
 * 2^i for i from 0 to 511. The second half repeats the first, so the sum of two
 * logarithms (at most 508) indexes it directly, without a reduction modulo 255.
 */
export const EXPOSANTS = new Uint8Array(512);

/** log₂ of each non-zero element (entry 0 has no logarithm and stays 0). */
export const LOGARITHMES = new Uint8Array(256);

let valeur = 1;
for (let i = 0; i < 255; i++) {
  EXPOSANTS[i] = valeur;
  LOGARITHMES[valeur] = i;
  valeur <<= 1;
  if (valeur & 0x100) valeur ^= POLYNOME_PRIMITIF;
}
for (let i = 255; i < 512; i++) EXPOSANTS[i] = EXPOSANTS[i - 255]!;

/** Product of two field elements. */
export function multiplierGf(a: number, b: number): number {
  if (a === 0 || b === 0) return 0;
  return EXPOSANTS[LOGARITHMES[a]! + LOGARITHMES[b]!]!;
}
