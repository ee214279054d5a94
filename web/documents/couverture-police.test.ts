import { describe, expect, it } from 'vitest';
import { base64EnOctets } from './base64';
import { codesCouverts } from './couverture-police';
import { fichiersPolices, POLICES_DOCUMENT } from './generateur-pdf';

/** A font holding only a `cmap` whose one subtable is (3, 10) format 12 with the given groups. */
function policeFormat12(groupes: [debut: number, fin: number, premierGlyphe: number][]): Uint8Array {
  const sousTable = [12, 0, 16 + 12 * groupes.length, 0, groupes.length, ...groupes.flat()];
  const mots: [number, number][] = [
    [0x0001_0000, 4], [1, 2], [0, 2], [0, 2], [0, 2], // sfnt version, 1 table, search fields
    [0x636d_6170, 4], [0, 4], [28, 4], [0, 4], // "cmap" at 28
    [0, 2], [1, 2], [3, 2], [10, 2], [12, 4], // cmap header, one encoding record, subtable at 12
    ...sousTable.map((valeur, i): [number, number] => [valeur, i < 2 ? 2 : 4]),
  ];
  const octets = new Uint8Array(mots.reduce((total, [, taille]) => total + taille, 0));
  const vue = new DataView(octets.buffer);
  let position = 0;
  for (const [valeur, taille] of mots) {
    if (taille === 2) vue.setUint16(position, valeur);
    else vue.setUint32(position, valeur);
    position += taille;
  }
  return octets;
}

describe('codesCouverts', () => {
  it('reads the bundled Roboto: French text and typography, no emoji nor white square', async () => {
    const fichiers = fichiersPolices(await import('pdfmake/build/vfs_fonts'));
    for (const nom of Object.values(POLICES_DOCUMENT.Roboto)) {
      const codes = codesCouverts(base64EnOctets(fichiers[nom]!));
      const couvre = (texte: string) => [...texte].every((c) => codes.has(c.codePointAt(0)!));
      expect(couvre('Àâçéèêëîïôœùûüÿ ÉÈÊŒ «»’…—€ \u00a0\u200b0123456789')).toBe(true);
      expect([...'🏠□\u202f✓\n'].map((c) => codes.has(c.codePointAt(0)!))).toEqual([false, false, false, false, false]);
    }
  });

  it('reads a format 12 map, the astral plane included, glyph 0 meaning absent', () => {
    const codes = codesCouverts(policeFormat12([[0x41, 0x43, 1], [0x1f3e0, 0x1f3e1, 4], [0x60, 0x60, 0]]));
    expect([...codes]).toEqual([0x41, 0x42, 0x43, 0x1f3e0, 0x1f3e1]);
  });

  it('refuses a file without a character map', () => {
    expect(() => codesCouverts(new Uint8Array(12))).toThrow('Police sans table cmap.');
  });
});
