// Size limits of a stored record, the same on the owner's device and on the
// Wi-Fi host: a record stays small enough for every snapshot, package and
// screen that carries it, whoever wrote it.
import type { Fiche } from './types';

/** At most this many UTF-8 bytes in one text value. */
export const MAX_OCTETS_VALEUR = 64 * 1024;
/** At most this many UTF-8 bytes in a record's JSON text. */
export const MAX_OCTETS_FICHE = 256 * 1024;

export const messageValeurTropLongue = (cle: string) => `Valeur trop longue pour « ${cle} » : 64 Kio au plus.`;
export const MESSAGE_FICHE_VOLUMINEUSE = 'Fiche trop volumineuse : 256 Kio au plus.';

/** A record refused for what it holds: the message is French and shown as it stands. */
export class FicheRefusee extends Error {}

/** The length of a text in UTF-8, a lone surrogate counting as the 3 bytes of its replacement. */
export function octetsUtf8(texte: string): number {
  let octets = 0;
  for (let i = 0; i < texte.length; i++) {
    const code = texte.charCodeAt(i);
    if (code < 0x80) octets += 1;
    else if (code < 0x800) octets += 2;
    else if (code >= 0xd800 && code <= 0xdbff && (texte.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      octets += 4;
      i += 1;
    } else octets += 3;
  }
  return octets;
}

/** Whether a text holds at most `max` UTF-8 bytes; short texts are not counted. */
const tientDans = (texte: string, max: number) => texte.length * 3 <= max || octetsUtf8(texte) <= max;

/** The refusal text for a record over a limit, or null when it fits. */
export function refusTaille(fiche: Fiche): string | null {
  for (const [cle, valeur] of Object.entries(fiche))
    if (typeof valeur === 'string' && !tientDans(valeur, MAX_OCTETS_VALEUR)) return messageValeurTropLongue(cle);
  return tientDans(JSON.stringify(fiche), MAX_OCTETS_FICHE) ? null : MESSAGE_FICHE_VOLUMINEUSE;
}

/** Throws a `FicheRefusee` when the record is over a limit. */
export function verifierTailleFiche(fiche: Fiche): void {
  const refus = refusTaille(fiche);
  if (refus) throw new FicheRefusee(refus);
}
