import { describe, expect, it } from 'vitest';
import { avecCoupures, COUPURE, remplacerAbsents, transformerTextes } from './texte-pdf';

const sansCoupures = (texte: string) => texte.replaceAll(COUPURE, '');
const morceaux = (texte: string) => texte.split(COUPURE);

describe('avecCoupures', () => {
  it.each([
    ['anticonstitutionnellement', 'the longest French word'],
    ['Appartement F3 — rez-de-chaussée, Moungali', 'ordinary words'],
    ['', 'an empty text'],
  ])('leaves %j alone (%s)', (texte) => {
    expect(avecCoupures(texte)).toBe(texte);
  });

  it('cuts a 5,000-character run every 20 characters and changes nothing else', () => {
    const texte = 'Début ' + 'A'.repeat(5000) + ' fin';
    const coupe = avecCoupures(texte);
    expect(sansCoupures(coupe)).toBe(texte);
    const pieces = morceaux(coupe);
    expect(pieces).toHaveLength(250);
    expect(pieces.slice(1, -1).every((piece) => piece.length === 20)).toBe(true);
  });

  it.each([
    [8, 'x'.repeat(30), ['x'.repeat(8), 'x'.repeat(8), 'x'.repeat(8), 'x'.repeat(6)]],
    [20, 'https://exemple.cg/' + 'q'.repeat(20), ['https://exemple.cg/q', 'q'.repeat(19)]],
  ])('cuts in pieces of %i', (taille, texte, attendu) => {
    expect(morceaux(avecCoupures(texte, taille))).toEqual(attendu);
  });

  it('never splits a character made of several code points', () => {
    const famille = '👨‍👩‍👧';
    const pieces = morceaux(avecCoupures(famille.repeat(30), 7));
    expect(pieces.every((piece) => piece === famille.repeat(piece.length / famille.length))).toBe(true);
    expect(pieces[0]).toBe(famille.repeat(7));
  });

  it('keeps the cuts a text already has', () => {
    const coupe = avecCoupures('B'.repeat(60), 10);
    expect(avecCoupures(coupe)).toBe(coupe);
  });
});

describe('remplacerAbsents', () => {
  // A font drawing Latin-1 and the zero-width space only.
  const couvert = (code: number) => (code >= 0x20 && code <= 0xff) || code === 0x200b;

  it.each([
    ['Loyer réglé : 150 000 FCFA', 'Loyer réglé : 150 000 FCFA', 0],
    ['Maison 🏠 louée', 'Maison □ louée', 1],
    ['Famille 👨‍👩‍👧 et drapeau 🇨🇬', 'Famille □ et drapeau □', 2],
    ['Cœur ❤️', 'C□ur □', 2],
    ['Fête', 'Fête', 0],
    ['«\u202fOui\u202f»', '«\u00a0Oui\u00a0»', 0],
    ['Ligne 1\nLigne 2\r\n\tfin', 'Ligne 1\nLigne 2\r\n\tfin', 0],
    ['bip\u0007', 'bip□', 1],
    ['', '', 0],
  ])('%j → %j (%i replaced)', (texte, attendu, remplaces) => {
    expect(remplacerAbsents(texte, couvert)).toEqual({ texte: attendu, remplaces });
  });
});

describe('transformerTextes', () => {
  const marquer = (texte: string) => `<${texte}>`;

  it('changes every printed text and nothing else', () => {
    const mise = () => 1;
    const definition = {
      content: [
        'seul',
        { text: ['a', { text: 'b', bold: true }], style: 'titre', color: '#111318' },
        { columns: [{ width: '*', text: 'gauche' }, { width: 108, image: 'data:image/png;base64,AAAA', fit: [96, 54] }] },
        { stack: [{ text: 'pile' }], alignment: 'center' },
        { canvas: [{ type: 'rect', color: '#1D3F91' }] },
        { table: { widths: ['*', '34%'], headerRows: 1, body: [['x', { text: 'y', fillColor: '#F8FAFC' }]] }, layout: { paddingLeft: mise } },
      ],
      footer: mise,
      defaultStyle: { font: 'Roboto' },
    };
    expect(transformerTextes(definition, marquer)).toEqual({
      content: [
        '<seul>',
        { text: ['<a>', { text: '<b>', bold: true }], style: 'titre', color: '#111318' },
        { columns: [{ width: '*', text: '<gauche>' }, { width: 108, image: 'data:image/png;base64,AAAA', fit: [96, 54] }] },
        { stack: [{ text: '<pile>' }], alignment: 'center' },
        { canvas: [{ type: 'rect', color: '#1D3F91' }] },
        { table: { widths: ['*', '34%'], headerRows: 1, body: [['<x>', { text: '<y>', fillColor: '#F8FAFC' }]] }, layout: { paddingLeft: mise } },
      ],
      footer: mise,
      defaultStyle: { font: 'Roboto' },
    });
    expect(definition.content[0]).toBe('seul');
  });
});
