import { describe, expect, it } from 'vitest';
import { indexFocusSuivant } from './piege-focus';

describe('indexFocusSuivant', () => {
  it.each([
    [0, 3, false, 1],
    [2, 3, false, 0],
    [0, 3, true, 2],
    [1, 3, true, 0],
    [-1, 3, false, 0],
    [-1, 3, true, 2],
    [0, 0, false, -1],
  ])('depuis %i sur %i (arrière : %s) → %i', (actuel, total, arriere, attendu) => {
    expect(indexFocusSuivant(actuel, total, arriere)).toBe(attendu);
  });
});
