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
 * A page served over plain http on the LAN has no Web Crypto: the audited
 * implementation of @noble/hashes gives the same bytes, in a worker so that the
 * page stays responsive.
 */
export async function hacherSecret(secret: string, selHex: string, iterations = ITERATIONS_PBKDF2): Promise<string> {
  const sel = hexVersOctets(selHex);
  const octets = webCryptoDisponible() ? await pbkdf2WebCrypto(secret, sel, iterations) : await pbkdf2Bibliotheque(secret, sel, iterations);
  return octetsVersHex(octets);
}

export function webCryptoDisponible(): boolean {
  return typeof crypto !== 'undefined' && typeof crypto.subtle?.deriveBits === 'function';
}

export async function pbkdf2WebCrypto(secret: string, sel: Uint8Array<ArrayBuffer>, iterations: number): Promise<Uint8Array> {
  const cle = await crypto.subtle.importKey('raw', new TextEncoder().encode(secret), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: sel, iterations }, cle, 256);
  return new Uint8Array(bits);
}

/** The audited library's PBKDF2, run in a worker of its own. */
export function pbkdf2Bibliotheque(secret: string, sel: Uint8Array, iterations: number): Promise<Uint8Array> {
  const travailleur = new Worker(new URL('./pbkdf2-travailleur.ts', import.meta.url), { type: 'module' });
  return new Promise<Uint8Array>((resoudre, rejeter) => {
    travailleur.onmessage = ({ data }: MessageEvent<{ octets?: Uint8Array; erreur?: string }>) =>
      data.octets ? resoudre(data.octets) : rejeter(new Error(data.erreur ?? 'Calcul de l’empreinte impossible.'));
    travailleur.onerror = () => rejeter(new Error('Calcul de l’empreinte impossible dans ce navigateur.'));
    travailleur.postMessage({ secret, sel, iterations });
  }).finally(() => travailleur.terminate());
}
