// Dates as the user reads and types them: "JJ/MM/AAAA". The ISO form
// AAAA-MM-JJ only appears at the edges: a pasted date, the platform's date
// picker, and the `iso` of a full validation.

type EchecValidation = { readonly valide: false; readonly erreur: string };

/** A date validation; `iso` comes with a success of the full validation only. */
export type ValidationDate = { readonly valide: true; readonly iso?: string } | EchecValidation;

/** The full validation: a valid date always carries its ISO form. */
export type ValidationDateComplete = { readonly valide: true; readonly iso: string } | EchecValidation;

/** The characters of the text box that a double click or double tap selects. */
export interface SegmentDate {
  readonly debut: number;
  readonly fin: number;
}

const MESSAGE_DATE_OBLIGATOIRE = 'La date est obligatoire (format JJ/MM/AAAA).';
const MESSAGE_FORMAT = 'Format attendu : JJ/MM/AAAA (ex. 20/11/2026).';
const MESSAGE_JOUR = 'Le jour doit être compris entre 01 et 31.';
const MESSAGE_MOIS = 'Le mois doit être compris entre 01 et 12.';
const MESSAGE_ANNEE = "L'année doit être comprise entre 1900 et 2100.";

const DATE_FR = /^(\d{2})\/(\d{2})\/(\d{4})$/;
const DEBUT_ISO = /^(\d{4})-(\d{2})-(\d{2})/;

export const deuxChiffres = (n: number): string => String(n).padStart(2, '0');

const echec = (erreur: string): EchecValidation => ({ valide: false, erreur });
const entre = (n: number, min: number, max: number) => n >= min && n <= max;

/** Today's local date as "JJ/MM/AAAA". */
export function dateDuJour(maintenant: Date = new Date()): string {
  return `${deuxChiffres(maintenant.getDate())}/${deuxChiffres(maintenant.getMonth() + 1)}/${maintenant.getFullYear()}`;
}

/** "JJ/MM/AAAA" when the trimmed text starts with an ISO date (the rest is dropped), else the text as it is. */
export function isoVersFr(texte: string): string {
  const iso = DEBUT_ISO.exec(texte.trim());
  return iso ? `${iso[3]}/${iso[2]}/${iso[1]}` : texte;
}

/** A "/" typed after a single digit of the day or the month pads it with 0: "5/" reads "05/". */
function completerJourEtMois(brut: string): string {
  return brut.replace(/^(\d)\//, '0$1/').replace(/^(\d{2})\/(\d)\//, '$1/0$2/');
}

/**
 * The text box's value after a change: a pasted ISO date becomes "JJ/MM/AAAA";
 * otherwise a single-digit day or month closed by "/" gets its 0, only the first
 * eight digits are kept and the slashes are put back
 * at their fixed places, so the result is always a prefix of "JJ/MM/AAAA".
 */
export function masquerDate(brut: string): string {
  if (DEBUT_ISO.test(brut.trim())) return isoVersFr(brut);
  const chiffres = completerJourEtMois(brut).replace(/\D/g, '').slice(0, 8);
  if (chiffres.length <= 2) return chiffres;
  if (chiffres.length <= 4) return `${chiffres.slice(0, 2)}/${chiffres.slice(2)}`;
  return `${chiffres.slice(0, 2)}/${chiffres.slice(2, 4)}/${chiffres.slice(4)}`;
}

/** Full validation of a complete date, with its ISO form when it is valid. */
export function validerDateFr(texte: string): ValidationDateComplete {
  const nettoye = texte.trim();
  const parties = DATE_FR.exec(nettoye);
  if (!parties) return echec(MESSAGE_FORMAT);
  const [, jj = '', mm = '', aaaa = ''] = parties;
  const [jour, mois, annee] = [Number(jj), Number(mm), Number(aaaa)];
  if (mois < 1 || mois > 12) return echec(MESSAGE_MOIS);
  if (annee < 1900 || annee > 2100) return echec(MESSAGE_ANNEE);
  // Day 00 or 32 and 31/02 all fail here: the date built in UTC rolls over.
  const construite = new Date(Date.UTC(annee, mois - 1, jour));
  if (
    construite.getUTCFullYear() !== annee ||
    construite.getUTCMonth() !== mois - 1 ||
    construite.getUTCDate() !== jour
  )
    return echec(`La date ${nettoye} n'existe pas dans le calendrier.`);
  return { valide: true, iso: `${aaaa}-${mm}-${jj}` };
}

/**
 * Validation while typing: an incomplete date is not an error, but a day or a
 * month out of range is reported as soon as its two digits are typed.
 */
export function validerDateSaisie(texte: string, obligatoire = false): ValidationDate {
  const nettoye = texte.trim();
  if (nettoye === '') return obligatoire ? echec(MESSAGE_DATE_OBLIGATOIRE) : { valide: true };
  const chiffres = nettoye.replace(/\D/g, '');
  if (chiffres.length >= 2 && !entre(Number(chiffres.slice(0, 2)), 1, 31)) return echec(MESSAGE_JOUR);
  if (chiffres.length >= 4 && !entre(Number(chiffres.slice(2, 4)), 1, 12)) return echec(MESSAGE_MOIS);
  return nettoye.length === 10 ? validerDateFr(nettoye) : { valide: true };
}

/** Validation when the user leaves the text box: required when empty, else the full validation. */
export function validerDateSortie(texte: string, obligatoire = false): ValidationDate {
  if (texte.trim() === '') return obligatoire ? echec(MESSAGE_DATE_OBLIGATOIRE) : { valide: true };
  return validerDateFr(texte);
}

/** The day, month or year segment of "JJ/MM/AAAA" that holds the caret. */
export function segmentDate(position: number): SegmentDate {
  if (position <= 2) return { debut: 0, fin: 2 };
  if (position <= 5) return { debut: 3, fin: 5 };
  return { debut: 6, fin: 10 };
}
