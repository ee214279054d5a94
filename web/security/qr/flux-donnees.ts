// The data codewords of a text in byte mode: mode indicator, 8-bit count, the
// bytes, terminator, padding to a byte, then the alternating pad codewords.
import { capaciteOctets, type VersionQr } from './versions';

const MODE_OCTETS = 0b0100;
const MOTS_BOURRAGE = [236, 17] as const;

/** Bits appended most significant first, read back as whole codewords. */
class FluxBits {
  private readonly bits: number[] = [];

  get longueur(): number {
    return this.bits.length;
  }

  ajouter(valeur: number, nombreBits: number): void {
    for (let i = nombreBits - 1; i >= 0; i--) this.bits.push((valeur >>> i) & 1);
  }

  mots(): number[] {
    const mots: number[] = [];
    for (let i = 0; i < this.bits.length; i += 8) {
      mots.push(this.bits.slice(i, i + 8).reduce((mot, bit) => (mot << 1) | bit, 0));
    }
    return mots;
  }
}

/**
 * The version's data codewords for these bytes. Bytes beyond the version's
 * capacity are left out and the count says how many were kept.
 */
export function motsDonnees(octets: Uint8Array, version: VersionQr): number[] {
  const gardes = octets.subarray(0, capaciteOctets(version));
  const bitsDisponibles = version.motsDonnees * 8;
  const flux = new FluxBits();
  flux.ajouter(MODE_OCTETS, 4);
  flux.ajouter(gardes.length, 8);
  for (const octet of gardes) flux.ajouter(octet, 8);
  flux.ajouter(0, Math.min(4, bitsDisponibles - flux.longueur));
  flux.ajouter(0, (8 - (flux.longueur % 8)) % 8);
  const mots = flux.mots();
  for (let i = 0; mots.length < version.motsDonnees; i++) mots.push(MOTS_BOURRAGE[i % 2]!);
  return mots;
}
