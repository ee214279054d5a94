// Salted PBKDF2 hashes of PINs and passwords: the only form in which a secret is
// ever kept or exchanged.

export const ITERATIONS_PBKDF2 = 600000;

export function octetsVersHex(octets: Uint8Array): string {
  return Array.from(octets, (octet) => octet.toString(16).padStart(2, '0')).join('');
}

export function hexVersOctets(hex: string): Uint8Array<ArrayBuffer> {
  const octets = new Uint8Array(Math.floor(hex.length / 2));
  for (let i = 0; i < octets.length; i++) octets[i] = parseInt(hex.slice(2 * i, 2 * i + 2), 16);
  return octets;
}

/** A fresh random salt of `taille` bytes, as lower-case hex. */
export function selAleatoire(taille = 16): string {
  return octetsVersHex(crypto.getRandomValues(new Uint8Array(taille)));
}

/**
 * PBKDF2-HMAC-SHA-256 of the secret's UTF-8 bytes, 256 bits, as lower-case hex.
 * The salt enters as the bytes its hex stands for, not as the hex text.
 */
export async function hacherSecret(secret: string, selHex: string, iterations = ITERATIONS_PBKDF2): Promise<string> {
  const cle = await crypto.subtle.importKey('raw', new TextEncoder().encode(secret), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits(
    { name: 'PBKDF2', hash: 'SHA-256', salt: hexVersOctets(selHex), iterations },
    cle,
    256,
  );
  return octetsVersHex(new Uint8Array(bits));
}
