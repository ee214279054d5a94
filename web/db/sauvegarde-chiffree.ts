// The encrypted backup file: a payload encrypted with AES-256-GCM under a key
// derived from a passphrase (PBKDF2-HMAC-SHA-256), written as a JSON envelope
// whose bytes are arrays of numbers. Web Crypto only: no Dexie, no screen.
import { ITERATIONS_PBKDF2 } from '../security/hachage';

export interface EnveloppeSauvegarde {
  version: 1;
  algorithme: 'AES-256-GCM';
  kdf: 'PBKDF2-SHA-256';
  iterations: number;
  sel: number[];
  iv: number[];
  donnees: number[];
}

export const LONGUEUR_MIN_PHRASE = 6;
const TAILLE_SEL = 16;
const TAILLE_IV = 12;
/** Beyond this a hostile file could freeze the window for hours in key derivation. */
const ITERATIONS_MAX = 10_000_000;

export const MESSAGE_PHRASE_TROP_COURTE_SAUVEGARDE = 'La phrase de sauvegarde doit contenir au moins 6 caractères.';

export const phraseAssezLongue = (phrase: string) => Array.from(phrase).length >= LONGUEUR_MIN_PHRASE;

/** A plain array of the bytes; a loop, as Array.from iterates megabytes slowly. */
function enNombres(octets: Uint8Array): number[] {
  const nombres = new Array<number>(octets.length);
  for (let i = 0; i < octets.length; i += 1) nombres[i] = octets[i]!;
  return nombres;
}

/** `dmx-sauvegarde-<ms>.korval.json`. */
export const nomFichierSauvegarde = (instantMs: number) => `dmx-sauvegarde-${instantMs}.korval.json`;

const deuxChiffres = (n: number) => String(n).padStart(2, '0');

/** `avant-restauration-AAAA-MM-JJ.json`, the day on the machine's clock (the host never overwrites a file). */
export const nomCopieAvantRestauration = (instant: Date) =>
  `avant-restauration-${instant.getFullYear()}-${deuxChiffres(instant.getMonth() + 1)}-${deuxChiffres(instant.getDate())}.json`;

/** An AES-GCM key (encrypt and decrypt, not exportable) from the passphrase's UTF-8 bytes. */
export async function deriverCleSauvegarde(phrase: string, sel: Uint8Array, iterations: number): Promise<CryptoKey> {
  const base = await crypto.subtle.importKey('raw', new TextEncoder().encode(phrase), 'PBKDF2', false, ['deriveKey']);
  return crypto.subtle.deriveKey(
    { name: 'PBKDF2', hash: 'SHA-256', salt: sel as Uint8Array<ArrayBuffer>, iterations },
    base,
    { name: 'AES-GCM', length: 256 },
    false,
    ['encrypt', 'decrypt'],
  );
}

/** Encrypts the payload's compact JSON under a fresh salt and nonce; the 16-byte tag ends `donnees`. */
export async function chiffrerSauvegarde(charge: unknown, phrase: string): Promise<EnveloppeSauvegarde> {
  if (!phraseAssezLongue(phrase)) throw new Error(MESSAGE_PHRASE_TROP_COURTE_SAUVEGARDE);
  const sel = crypto.getRandomValues(new Uint8Array(TAILLE_SEL));
  const iv = crypto.getRandomValues(new Uint8Array(TAILLE_IV));
  const cle = await deriverCleSauvegarde(phrase, sel, ITERATIONS_PBKDF2);
  const clair = new TextEncoder().encode(JSON.stringify(charge));
  const chiffre = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, cle, clair);
  return {
    version: 1,
    algorithme: 'AES-256-GCM',
    kdf: 'PBKDF2-SHA-256',
    iterations: ITERATIONS_PBKDF2,
    sel: enNombres(sel),
    iv: enNombres(iv),
    donnees: enNombres(new Uint8Array(chiffre)),
  };
}

/**
 * The file's text: one member per line, indented by two spaces, each byte array
 * on its own line. One number per line would make a 5 MB backup a 50 MB file.
 */
export function texteEnveloppe(enveloppe: EnveloppeSauvegarde): string {
  const membres = Object.entries(enveloppe).map(([cle, valeur]) => `  ${JSON.stringify(cle)}: ${JSON.stringify(valeur)}`);
  return `{\n${membres.join(',\n')}\n}`;
}

/** Bytes written as a JSON array of integers 0-255; anything else is refused. */
function octetsDe(valeur: unknown, nom: string): Uint8Array<ArrayBuffer> {
  if (!Array.isArray(valeur)) throw new Error(`Sauvegarde invalide : ${nom} absent.`);
  const octets = new Uint8Array(valeur.length);
  for (let i = 0; i < valeur.length; i += 1) {
    const octet: unknown = valeur[i];
    if (typeof octet !== 'number' || !Number.isInteger(octet) || octet < 0 || octet > 255)
      throw new Error(`Sauvegarde invalide : ${nom} contient autre chose que des octets.`);
    octets[i] = octet;
  }
  return octets;
}

/** The envelope's count, 600000 when absent or 0. */
function iterationsDe(valeur: unknown): number {
  if (valeur === undefined || valeur === null || valeur === 0) return ITERATIONS_PBKDF2;
  if (typeof valeur !== 'number' || !Number.isInteger(valeur) || valeur < 1 || valeur > ITERATIONS_MAX)
    throw new Error('Sauvegarde invalide : nombre d’itérations refusé.');
  return valeur;
}

/**
 * Decrypts an envelope back to its payload. A wrong passphrase and a changed
 * byte both fail the authentication tag; `version`, `algorithme` and `kdf` are
 * not checked.
 */
export async function dechiffrerSauvegarde(enveloppe: unknown, phrase: string): Promise<unknown> {
  if (typeof enveloppe !== 'object' || enveloppe === null) throw new Error('Sauvegarde invalide.');
  const champs = enveloppe as Record<string, unknown>;
  const sel = octetsDe(champs.sel, 'sel');
  const iv = octetsDe(champs.iv, 'iv');
  const donnees = octetsDe(champs.donnees, 'donnees');
  const cle = await deriverCleSauvegarde(phrase, sel, iterationsDe(champs.iterations));
  const clair = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, cle, donnees);
  return JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(clair)) as unknown;
}
