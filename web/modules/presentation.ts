// How a field is labelled on a form or a record sheet: a short one-line label,
// placeholder, help text, tooltip and the label's estimated width, all derived
// from the field definition each time a form is drawn.
import { libelleDevise } from '../domaine/montants';
import type { DefinitionChamp } from '../domaine/types';

export interface PresentationChamp {
  /** The short label, with " (<currency>)" for amount fields. */
  readonly label: string;
  readonly labelComplet: string;
  readonly placeholder: string;
  readonly hint: string;
  /** `labelComplet` — `hint`. */
  readonly tooltip: string;
  /** Width of the label (with " *" when required), in em. */
  readonly largeurEmEstimee: number;
  /** The field may take half of a phone's width. */
  readonly compatibleDemiColonne: boolean;
}

const LONGUEUR_LIBELLE_MAX = 26;
const LARGEUR_DEMI_COLONNE_MAX = 8.6;
const EXEMPLE_TELEPHONE = '+242 06 612 34 56';

const DEVISE_ENTRE_PARENTHESES = /\s*\(\s*(?:FCFA|XAF|XOF|CDF|USD|EUR|F\s*CFA)\s*\)/gi;

// Applied in order, each to every occurrence. `\b` without the `u` flag is an
// ASCII word boundary: "Logement concerné" keeps its last word.
const REMPLACEMENTS: readonly (readonly [RegExp, string])[] = [
  [DEVISE_ENTRE_PARENTHESES, ''],
  [/\s*\([^)]*\)/gi, ''],
  [/\bNum[ée]ro\s+d['’]/gi, 'N° '],
  [/\bNum[ée]ro\s+de\s+la\s+/gi, 'N° '],
  [/\bNum[ée]ro\s+du\s+/gi, 'N° '],
  [/\bNum[ée]ro\s+de\s+/gi, 'N° '],
  [/\bNum[ée]ro\s+/gi, 'N° '],
  [/\bDate\s+d['’]expiration\s+(?:de\s+l['’]|de\s+la\s+|du\s+)?/gi, 'Fin '],
  [/\bDate\s+de\s+mise\s+en\s+/gi, 'Date '],
  [/\bDate\s+pr[ée]vue\s+de\s+/gi, 'Date '],
  [/\bMontant\s+total\s+/gi, 'Total '],
  [/\bMontant\s+restant\s+[àa]\s+/gi, 'Reste à '],
  [/\bMontant\s+du\s+/gi, ''],
  [/\bMontant\s+de\s+la\s+/gi, ''],
  [/\bMontant\s+des\s+/gi, ''],
  [/\bQuantit[ée]\s+totale\s+/gi, 'Qté '],
  [/\bNombre\s+total\s+de\s+/gi, 'Nb '],
  [/\bNombre\s+de\s+/gi, 'Nb '],
  [/\bR[ée]f[ée]rence\s+(?:du\s+|de\s+la\s+|d['’])?/gi, 'Réf. '],
  [/\br[ée]capitulative\s+/gi, ''],
  [/\bd[ée]ductibles\s+admises\b/gi, 'déductibles'],
  [/\br[ée]elle\s+du\s+/gi, ''],
  [/\bcalcul[ée]e?\b/gi, ''],
  [/\bactuellement\s+/gi, ''],
  [/\bconcern[ée]e?s?\b/gi, ''],
  [/\bofficielle?\b/gi, ''],
  [/\bconstat[ée]e?s?\b/gi, ''],
  [/\benregistr[ée]e?s?\b/gi, ''],
  [/\s{2,}/g, ' '],
];

const MOTS_FINAUX_ECARTES = new Set(['de', 'du', 'des', 'la', 'le', 'les', "d'", "l'", 'et', 'ou', 'en', 'à', 'pour']);

const capitaliser = (texte: string) => texte.charAt(0).toUpperCase() + texte.slice(1);

/** Whether a field key holds a telephone number (telephone keyboard, sample number). */
export function estCleTelephone(cle: string): boolean {
  return /tel|whatsapp/i.test(cle);
}

/** The words that fit in 26 characters (at least 8 characters' worth), without a dangling "de", "et"… */
function garderMotsDuDebut(texte: string): string {
  const mots: string[] = [];
  let longueur = -1;
  for (const mot of texte.split(/\s+/)) {
    if (longueur >= 8 && longueur + 1 + mot.length > LONGUEUR_LIBELLE_MAX) break;
    mots.push(mot);
    longueur += 1 + mot.length;
  }
  if (mots.length > 1 && MOTS_FINAUX_ECARTES.has(mots.at(-1)!.toLowerCase())) mots.pop();
  return mots.join(' ');
}

/** The one-line label of a field, from its label without the currency in parentheses. */
export function libelleCourt(base: string): string {
  let court = REMPLACEMENTS.reduce((texte, [motif, remplacement]) => texte.replace(motif, remplacement), base);
  if (court.length > LONGUEUR_LIBELLE_MAX) court = court.split(/\s*[,;:]\s*/)[0] ?? court;
  court = capitaliser(court.trim());
  if (court.length > LONGUEUR_LIBELLE_MAX) court = garderMotsDuDebut(court);
  return court === '' ? base : court;
}

const LARGEURS_CARACTERES: readonly (readonly [string, number])[] = [
  ['MW@#%', 0.92],
  ['mw', 0.78],
  ["ilI1!.,;:'’|()[] ", 0.32],
  ['frtj-/', 0.42],
];
const MAJUSCULE = /[A-ZÀÂÄÇÉÈÊËÎÏÔÖÙÛÜ]/;

function largeurCaractere(caractere: string): number {
  // A character listed by name ("I", "M", "W") takes its own width before the upper-case one.
  const liste = LARGEURS_CARACTERES.find(([caracteres]) => caracteres.includes(caractere));
  if (liste) return liste[1];
  return MAJUSCULE.test(caractere) ? 0.68 : 0.56;
}

/** Estimated width of a label in em, rounded to two decimals. */
export function largeurEmEstimee(texte: string): number {
  const somme = [...texte].reduce((total, caractere) => total + largeurCaractere(caractere), 0);
  return Math.round(somme * 100) / 100;
}

function compatibleDemiColonne(champ: DefinitionChamp, largeur: number): boolean {
  const typeEtroit =
    ['date', 'montant', 'entier', 'calcule', 'statut'].includes(champ.type) ||
    (champ.type === 'select' && (champ.options ?? []).every((option) => option.length <= 20)) ||
    (champ.type === 'texte' && champ.court === true);
  return typeEtroit && largeur <= LARGEUR_DEMI_COLONNE_MAX;
}

function placeholder(champ: DefinitionChamp, court: string): string {
  if (champ.type === 'montant') return 'Ex. 25 000';
  if (champ.type === 'entier') return 'Ex. 1';
  if (estCleTelephone(champ.cle)) return `Ex. ${EXEMPLE_TELEPHONE}`;
  if (champ.type === 'textarea') return 'Précisions ou notes (facultatif)';
  return `Saisir ${court.toLowerCase()}`;
}

const PARENTHESES_SANS_AIDE = ['fcfa', 'xaf', 'xof', 'cdf', 'auto'];

function hint(champ: DefinitionChamp, entreParentheses: string, court: string): string {
  if (entreParentheses && !PARENTHESES_SANS_AIDE.includes(entreParentheses.toLowerCase()))
    return capitaliser(entreParentheses);
  switch (champ.type) {
    case 'montant':
      return 'Chiffres uniquement (espaces auto)';
    case 'calcule':
      return 'Calcul automatique en temps réel';
    case 'select':
    case 'statut':
      return 'Choisir une option';
    case 'textarea':
      return 'Notes facultatives';
    default:
      return `Renseigner : ${court.toLowerCase()}`;
  }
}

/** The label, placeholder, hint and tooltip of a field, amounts labelled in `devise`. */
export function presentationChamp(champ: DefinitionChamp, devise = 'FCFA'): PresentationChamp {
  const labelComplet = (champ.libelle || champ.cle).trim();
  const entreParentheses = /\(([^)]*)\)/.exec(labelComplet)?.[1]?.trim() ?? '';
  const court = libelleCourt(labelComplet.replace(DEVISE_ENTRE_PARENTHESES, '').trim());
  const label = libelleDevise(court, champ.type === 'montant', devise);
  const largeur = largeurEmEstimee(champ.obligatoire ? `${label} *` : label);
  const aide = hint(champ, entreParentheses, court);
  return {
    label,
    labelComplet,
    placeholder: placeholder(champ, court),
    hint: aide,
    tooltip: `${labelComplet} — ${aide}`,
    largeurEmEstimee: largeur,
    compatibleDemiColonne: compatibleDemiColonne(champ, largeur),
  };
}

/** A record sheet's item spans the whole width for notes and for values longer than 26 characters. */
export function colonneFiche(champ: DefinitionChamp, texteValeur: string): 'full' | 'half' {
  return champ.type === 'textarea' || texteValeur.length > LONGUEUR_LIBELLE_MAX ? 'full' : 'half';
}
