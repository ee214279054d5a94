import { describe, expect, it } from 'vitest';
import { FicheRefusee, octetsUtf8, refusTaille, verifierTailleFiche } from './limites-fiche';
import type { Fiche } from './types';

const TROP_LONGUE = (cle: string) => `Valeur trop longue pour « ${cle} » : 64 Kio au plus.`;
const VOLUMINEUSE = 'Fiche trop volumineuse : 256 Kio au plus.';
// Five values of 60,000 bytes: each fits, the record does not.
const cinqValeurs = Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`note${n}`, 'a'.repeat(60000)]));

describe('octetsUtf8', () => {
  it.each([
    ['ASCII', 'abc', 3],
    ['accent', 'é', 2],
    ['euro', '€', 3],
    ['emoji (surrogate pair)', '😀', 4],
    ['lone surrogate', '\ud800x', 4],
  ])('%s', (_nom, texte, octets) => {
    expect(octetsUtf8(texte)).toBe(octets);
    expect(octets).toBe(new TextEncoder().encode(texte).length);
  });
});

describe('refusTaille', () => {
  it.each<[string, Fiche, string | null]>([
    ['64 KiB of ASCII', { designation: 'a'.repeat(65536) }, null],
    ['one byte over in ASCII', { designation: 'a'.repeat(65537) }, TROP_LONGUE('designation')],
    ['64 KiB of two-byte letters', { designation: 'é'.repeat(32768) }, null],
    ['one two-byte letter over', { designation: 'é'.repeat(32769) }, TROP_LONGUE('designation')],
    ['three-byte letters counted as three', { note: '€'.repeat(21846) }, TROP_LONGUE('note')],
    ['the first long value is named', { court: 'x', long: 'a'.repeat(70000), autre: 'b'.repeat(70000) }, TROP_LONGUE('long')],
    ['numbers are not texts', { montant: 1e300 }, null],
    ['record of five fitting values', cinqValeurs, VOLUMINEUSE],
  ])('%s', (_nom, fiche, refus) => {
    expect(refusTaille(fiche)).toBe(refus);
  });

  it('counts the record as JSON text, escapes included', () => {
    // 44,000 control characters take 6 bytes each once escaped: under 64 KiB as a value, over 256 KiB as JSON.
    expect(refusTaille({ note: '\u0001'.repeat(44000) })).toBe(VOLUMINEUSE);
  });

  it('throws a FicheRefusee carrying the text', () => {
    expect(() => verifierTailleFiche({ note: 'a'.repeat(65537) })).toThrow(new FicheRefusee(TROP_LONGUE('note')));
    expect(() => verifierTailleFiche({ note: 'a' })).not.toThrow();
  });
});
