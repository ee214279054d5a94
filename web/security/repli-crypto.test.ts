import { describe, expect, it } from 'vitest';
import { hexVersOctets, octetsVersHex, pbkdf2WebCrypto } from './hachage';
import { deriverPbkdf2 } from './pbkdf2-noble';
import { uuidDepuisOctets } from './uuid';

describe('fallbacks for pages without Web Crypto', () => {
  it.each([
    ['123456', '00112233445566778899aabbccddeeff', 1000],
    ['mot de passe é€', 'ff', 2],
    ['', '0a0b', 1],
  ])('PBKDF2 of %j gives the bytes of Web Crypto', async (secret, sel, iterations) => {
    const attendu = octetsVersHex(await pbkdf2WebCrypto(secret, hexVersOctets(sel), iterations));
    expect(octetsVersHex(deriverPbkdf2({ secret, sel: hexVersOctets(sel), iterations }))).toBe(attendu);
  });

  it('matches the published PBKDF2-HMAC-SHA-256 vector', async () => {
    const sel = new TextEncoder().encode('salt');
    expect(octetsVersHex(deriverPbkdf2({ secret: 'password', sel, iterations: 4096 }))).toBe('c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a');
  });

  it.each([[new Uint8Array(16)], [new Uint8Array(16).fill(255)]])('UUID v4 from random bytes', (octets) => {
    expect(uuidDepuisOctets(octets)).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });
});
