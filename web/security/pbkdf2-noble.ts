// PBKDF2-HMAC-SHA-256 by the audited @noble/hashes, for pages without Web Crypto.
// Synchronous, so it runs in a worker (pbkdf2-travailleur.ts), never on the page.
import { pbkdf2 } from '@noble/hashes/pbkdf2.js';
import { sha256 } from '@noble/hashes/sha2.js';

export interface DemandePbkdf2 {
  secret: string;
  sel: Uint8Array;
  iterations: number;
}

export function deriverPbkdf2({ secret, sel, iterations }: DemandePbkdf2): Uint8Array {
  return pbkdf2(sha256, new TextEncoder().encode(secret), sel, { c: iterations, dkLen: 32 });
}
