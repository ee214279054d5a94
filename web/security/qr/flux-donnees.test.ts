import { describe, expect, it } from 'vitest';
import { motsDonnees } from './flux-donnees';
import { choisirVersion } from './versions';

const octets = (texte: string) => new TextEncoder().encode(texte);

describe('choisirVersion', () => {
  it.each([
    [0, 1], [17, 1], [18, 2], [32, 2], [33, 3], [53, 3], [54, 4], [78, 4], [79, 5],
    [106, 5], [107, 6], [134, 6], [135, 7], [154, 7], [155, 8], [192, 8], [193, 8], [300, 8],
  ])('%i octets : version %i', (nombre, version) => {
    expect(choisirVersion(nombre).numero).toBe(version);
  });
});

describe('motsDonnees', () => {
  it('code un texte vide : mode octets, compte 0, terminateur, puis 236 et 17 en alternance', () => {
    expect(motsDonnees(octets(''), choisirVersion(0))).toEqual([
      0x40, 0x00, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236,
    ]);
  });

  it('ne bourre pas une version remplie exactement (17 octets en version 1)', () => {
    const mots = motsDonnees(octets('a'.repeat(17)), choisirVersion(17));
    expect(mots).toHaveLength(19);
    expect(mots.slice(0, 3)).toEqual([0x41, 0x16, 0x16]);
    expect(mots[18]).toBe(0x10);
  });

  it('ne garde que les 192 premiers octets au-delà de la version 8, et le compte le dit', () => {
    const texte = octets('a'.repeat(150) + 'b'.repeat(150));
    const mots = motsDonnees(texte, choisirVersion(texte.length));
    expect(mots).toHaveLength(194);
    expect(mots.slice(0, 3)).toEqual([0x4c, 0x06, 0x16]);
    // Bytes 150 to 191 are "b" (0x62); the last codeword holds the low half of byte 191 and the terminator.
    expect(mots[151]).toBe(0x16);
    expect(mots[152]).toBe(0x26);
    expect(mots[193]).toBe(0x20);
  });

  it('compte un caractère accentué pour deux octets', () => {
    expect(motsDonnees(octets('é'), choisirVersion(2)).slice(0, 4)).toEqual([0x40, 0x2c, 0x3a, 0x90]);
  });
});
