// Reading the text typed into an integer or amount field, and checking a stored
// value of such a field, with one French message for each refusal.
import { decimalesDevise, formaterSaisieNombre, NOMBRE_MAX } from './montants';

export interface ReglesNombre {
  /** An amount takes decimals when its currency has cents; an integer never does. */
  type: 'montant' | 'entier';
  devise: string;
  negatifs?: boolean;
}

export type LectureNombre = { ok: true; valeur: number | '' } | { ok: false; erreur: string };

/** The rules of a field of that type (amounts and integers are never negative), or null for other types. */
export function reglesChamp(type: string, devise: string): ReglesNombre | null {
  return type === 'montant' || type === 'entier' ? { type, devise: devise.trim() || 'FCFA' } : null;
}

interface Refus {
  illisible: string;
  decimales: string;
  tropGrand: string;
  negatif: string;
}

function refus({ type, devise }: ReglesNombre): Refus {
  const maximum = formaterSaisieNombre(NOMBRE_MAX, false);
  if (type === 'entier') {
    return {
      illisible: 'Nombre illisible : chiffres uniquement, par exemple 12.',
      decimales: 'Nombre entier attendu, sans virgule.',
      tropGrand: `Nombre trop grand : ${maximum} au plus.`,
      negatif: 'Les nombres négatifs ne sont pas acceptés.',
    };
  }
  return {
    illisible: 'Montant illisible : chiffres uniquement, par exemple 150 000.',
    decimales: `Les montants en ${devise} sont des francs entiers.`,
    tropGrand: `Montant trop grand : ${maximum} au plus.`,
    negatif: 'Les montants négatifs ne sont pas acceptés.',
  };
}

const decimalesPermises = (regles: ReglesNombre) => (regles.type === 'montant' ? decimalesDevise(regles.devise) : 0);

// A point or a comma followed by one or two digits at the end is the decimal part;
// any other point, comma or space (no-break and narrow no-break included, which
// `\s` covers) separates groups of three digits.
const PARTIE_DECIMALE = /^(.*?)[.,](\d{1,2})$/;
const ENTIER_GROUPE = /^\d{1,3}(?:[\s.,]\d{3})+$/;
const ENTIER_NU = /^\d+$/;
const SIGNE_MOINS = /^[-\u2212]\s*/;

const refuser = (erreur: string): LectureNombre => ({ ok: false, erreur });

/**
 * What an integer or amount field stores for the typed text: "" when the text
 * is empty, else the number read; "150 000", "150.000" and "1.500.000" are
 * grouped thousands, "150000,50" has centimes. A text that cannot be read
 * exactly is refused with the reason.
 */
export function lireSaisieNombre(texte: string, regles: ReglesNombre): LectureNombre {
  const raisons = refus(regles);
  const saisie = texte.trim();
  const negatif = SIGNE_MOINS.test(saisie);
  const chiffres = saisie.replace(SIGNE_MOINS, '');
  if (chiffres === '') return negatif && !regles.negatifs ? refuser(raisons.negatif) : { ok: true, valeur: '' };
  const decimal = PARTIE_DECIMALE.exec(chiffres);
  const entier = decimal ? decimal[1]! : chiffres;
  const lisible = ENTIER_NU.test(entier) || ENTIER_GROUPE.test(entier) || (decimal !== null && entier === '');
  if (!lisible) return refuser(raisons.illisible);
  if (decimal && decimalesPermises(regles) === 0) return refuser(raisons.decimales);
  const chiffresEntiers = entier.replace(/\D/g, '').replace(/^0+/, '');
  const valeur = Number(`${chiffresEntiers || '0'}.${decimal?.[2] ?? '0'}`);
  if (chiffresEntiers.length > 12 || valeur > NOMBRE_MAX) return refuser(raisons.tropGrand);
  if (negatif && valeur !== 0 && !regles.negatifs) return refuser(raisons.negatif);
  return { ok: true, valeur: negatif && valeur !== 0 ? -valeur : valeur };
}

/**
 * Why a stored value of an integer or amount field cannot be saved: an entry
 * refused when typed (kept as its text), a number out of limits, decimals the
 * field does not take, a sign it does not take; undefined when it can.
 */
export function erreurNombre(valeur: unknown, regles: ReglesNombre): string | undefined {
  if (valeur === undefined || valeur === null) return undefined;
  if (typeof valeur === 'string') {
    const lecture = lireSaisieNombre(valeur, regles);
    return lecture.ok ? undefined : lecture.erreur;
  }
  const raisons = refus(regles);
  if (typeof valeur !== 'number' || Number.isNaN(valeur)) return raisons.illisible;
  if (!Number.isFinite(valeur) || Math.abs(valeur) > NOMBRE_MAX) return raisons.tropGrand;
  if (decimalesPermises(regles) === 0 && !Number.isInteger(valeur)) return raisons.decimales;
  if (valeur < 0 && !regles.negatifs) return raisons.negatif;
  return undefined;
}
