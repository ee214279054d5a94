import { describe, expect, it } from 'vitest';
import { lireCouleur, rapportContraste } from './contraste';

describe('lireCouleur', () => {
  it.each([
    ['#fff', { r: 255, g: 255, b: 255, a: 1 }],
    ['#1D3F91', { r: 29, g: 63, b: 145, a: 1 }],
    ['rgb(29, 63, 145)', { r: 29, g: 63, b: 145, a: 1 }],
    ['rgba(0, 0, 0, 0.5)', { r: 0, g: 0, b: 0, a: 0.5 }],
    ['rgb(0 0 0 / 25%)', { r: 0, g: 0, b: 0, a: 0.25 }],
    ['rgba(0, 0, 0, 0)', { r: 0, g: 0, b: 0, a: 0 }],
  ])('%s', (texte, couleur) => expect(lireCouleur(texte)).toEqual(couleur));

  it.each(['', 'transparent', 'color(srgb 1 0 0)', '#12345', 'rgb(1, 2)', 'rgb(a, b, c)'])('« %s » n’est pas lue', (texte) =>
    expect(lireCouleur(texte)).toBeNull(),
  );
});

describe('rapportContraste', () => {
  const c = (texte: string) => lireCouleur(texte)!;
  it.each([
    ['#000', '#fff', 21],
    ['#fff', '#000', 21],
    ['#777', '#777', 1],
    ['#1d3f91', '#ffffff', 9.67],
    ['#dc2626', '#1e1e22', 3.44],
    // Half-transparent white over black reads as mid grey.
    ['rgba(255, 255, 255, 0.5)', '#000', 5.28],
    ['rgba(255, 255, 255, 0)', '#000', 1],
  ])('%s sur %s : %d', (avant, fond, attendu) => expect(rapportContraste(c(avant), c(fond))).toBeCloseTo(attendu, 1));
});
