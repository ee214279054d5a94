// @vitest-environment node
// The pictures are rasterised with rsvg-convert and read back with the zbarimg decoder.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { genererQrSvg } from './generer-qr-svg';

const PREFIXE = 'data:image/svg+xml;charset=utf-8,';
const LIEN = 'http://192.168.1.20:47820/rejoindre-equipe?invite=K7P2Q9';
const ACCENTS = 'Équipe « Domaris » : reçu élève, clé à Brazzaville — déjà payé';
const utf8 = (texte: string) => Buffer.from(texte, 'utf8');

const svgDe = (url: string): string => {
  expect(url.startsWith(PREFIXE)).toBe(true);
  return decodeURIComponent(url.slice(PREFIXE.length));
};
const attribut = (svg: string, nom: string) => new RegExp(`<svg[^>]* ${nom}="([^"]*)"`).exec(svg)?.[1];

const dossier = mkdtempSync(join(tmpdir(), 'korval-qr-'));
afterAll(() => rmSync(dossier, { recursive: true, force: true }));

/** The bytes a real decoder reads from the picture rasterised at its own size. */
function lireAvecDecodeur(svg: string, nom: string): Buffer {
  const fichierSvg = join(dossier, `${nom}.svg`);
  const fichierPng = join(dossier, `${nom}.png`);
  writeFileSync(fichierSvg, svg);
  execFileSync('rsvg-convert', ['-o', fichierPng, fichierSvg]);
  // -Sbinary: the bytes as encoded, without the decoder's guess of a character set.
  return execFileSync('zbarimg', ['-q', '--raw', '--nodbus', '-Sbinary', fichierPng], { stdio: 'pipe' });
}

describe('genererQrSvg lu par un vrai décodeur', () => {
  it.each([
    ['un texte vide', '', 29, ''],
    ['17 octets', 'A'.repeat(17), 29, 'A'.repeat(17)],
    ['18 octets', 'B'.repeat(18), 33, 'B'.repeat(18)],
    ['un lien de 56 caractères', LIEN, 41, LIEN],
    ['du texte accentué', ACCENTS, 41, ACCENTS],
    ['192 octets', 'c'.repeat(100) + 'd'.repeat(92), 57, 'c'.repeat(100) + 'd'.repeat(92)],
    ['300 octets', 'e'.repeat(150) + 'f'.repeat(150), 57, 'e'.repeat(150) + 'f'.repeat(42)],
    ['300 octets accentués', 'é'.repeat(150), 57, 'é'.repeat(96)],
  ])('%s', (nom, texte, unites, lu) => {
    const svg = svgDe(genererQrSvg(texte, 200));
    expect(attribut(svg, 'viewBox')).toBe(`0 0 ${unites} ${unites}`);
    expect(lireAvecDecodeur(svg, nom)).toEqual(utf8(lu));
  });
});

describe('genererQrSvg', () => {
  it.each([
    [undefined, '220'],
    [200, '200'],
    [176.5, '176.5'],
    [0, '220'],
    [-40, '220'],
    [Number.NaN, '220'],
  ])('taille %s : %s pixels de côté', (taille, pixels) => {
    const svg = svgDe(taille === undefined ? genererQrSvg(LIEN) : genererQrSvg(LIEN, taille));
    expect(attribut(svg, 'width')).toBe(pixels);
    expect(attribut(svg, 'height')).toBe(pixels);
  });

  it('peint un fond blanc entier et des carrés sombres d’un module, hors de la zone calme', () => {
    const svg = svgDe(genererQrSvg(''));
    expect(svg).toContain('<rect width="29" height="29" fill="#FFFFFF"/>');
    const trace = /<path d="([^"]*)" fill="#111318"\/>/.exec(svg)?.[1] ?? '';
    const carres = trace.match(/M\d+ \d+h1v1h-1z/g) ?? [];
    expect(carres.join('')).toBe(trace);
    const coordonnees = carres.flatMap((carre) => carre.slice(1, -8).split(' ').map(Number));
    expect(Math.min(...coordonnees)).toBe(4);
    expect(Math.max(...coordonnees)).toBe(24);
  });
});
