import { describe, expect, it } from 'vitest';
import { motsCorrection, polynomeGenerateur } from './reed-solomon';

describe('polynomeGenerateur', () => {
  it.each([
    [2, [1, 3, 2]],
    [7, [1, 127, 122, 154, 164, 11, 68, 117]],
    [10, [1, 216, 194, 159, 111, 199, 94, 95, 113, 157, 193]],
  ])('de degré %i', (degre, coefficients) => {
    expect(polynomeGenerateur(degre)).toEqual(coefficients);
  });
});

describe('motsCorrection', () => {
  it.each([
    [
      'HELLO WORLD, version 1-M',
      [32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17],
      [196, 35, 39, 119, 235, 215, 231, 226, 93, 23],
    ],
    [
      '01234567, version 1-M',
      [0x10, 0x20, 0x0c, 0x56, 0x61, 0x80, 0xec, 0x11, 0xec, 0x11, 0xec, 0x11, 0xec, 0x11, 0xec, 0x11],
      [0xa5, 0x24, 0xd4, 0xc1, 0xed, 0x36, 0xc7, 0x87, 0x2c, 0x55],
    ],
  ])('%s', (_, donnees, correction) => {
    expect(motsCorrection(donnees, correction.length)).toEqual(correction);
  });

  it('donne un mot de code complet dont le reste est nul', () => {
    const donnees = Array.from({ length: 97 }, (_, i) => (i * 37 + 11) % 256);
    const correction = motsCorrection(donnees, 24);
    expect(motsCorrection([...donnees, ...correction], 24)).toEqual(new Array(24).fill(0));
  });
});
