// Money amounts and numbers as the user sees them.
import { nombreValeur, texteValeur } from './valeurs-fiche';
import { PAYS_DEVISES } from './pays';

const ESPACE_INSECABLE = '\u00a0';

/** The largest amount or count a field accepts. */
export const NOMBRE_MAX = 999_999_999_999;

/** Shown instead of an amount too large to be written exactly. */
export const MONTANT_HORS_LIMITES = 'Montant hors limites';

// Minor units of the ISO currencies of the country table: the CFA francs have
// none, the Congolese franc has centimes.
const DECIMALES_ISO: Readonly<Record<string, 0 | 2>> = { XAF: 0, XOF: 0, CDF: 2 };

/** Decimal places of a displayed currency label: "FCFA" 0, "CDF" 2; an unknown label gets none. */
export function decimalesDevise(devise: string): 0 | 2 {
  const pays = PAYS_DEVISES.find((ligne) => ligne.deviseAffichee === devise.trim());
  return (pays && DECIMALES_ISO[pays.devise]) ?? 0;
}

const grouperParTrois = (chiffres: string, separateur: string) =>
  chiffres.replace(/\B(?=(\d{3})+(?!\d))/g, separateur);

/**
 * "1 500 000 FCFA": rounded to the currency's smallest unit (halves upward),
 * groups of three separated by no-break spaces, centimes after a comma only
 * when there are some, one ordinary space before the currency label. Anything
 * that is not a finite number shows as 0; "-0" is never shown; an amount past
 * exact integers shows as out of limits, never in exponent form.
 */
export function formaterMontant(valeur: unknown, devise = 'FCFA'): string {
  const nombre = nombreValeur(valeur);
  const facteur = 10 ** decimalesDevise(devise);
  const unites = Number.isFinite(nombre) ? Math.floor(nombre * facteur + 0.5) : 0;
  if (!Number.isSafeInteger(unites)) return MONTANT_HORS_LIMITES;
  const signe = unites < 0 ? '-' : '';
  const absolu = Math.abs(unites);
  const entier = grouperParTrois(String(Math.trunc(absolu / facteur)), ESPACE_INSECABLE);
  const centimes = absolu % facteur;
  const fraction = centimes === 0 ? '' : ',' + String(centimes).padStart(2, '0');
  return `${signe}${entier}${fraction} ${devise}`;
}

const SOUS_CHAINES_MONTANT = ['total', 'reste', 'valeur', 'montant', 'cout', 'recette'];

/** Whether a field holds money: an amount, or a computed field whose key says so. */
export function estMontant(cle: string, type: string): boolean {
  if (type === 'montant') return true;
  return type === 'calcule' && SOUS_CHAINES_MONTANT.some((sousChaine) => cle.includes(sousChaine));
}

const echapper = (texte: string) => texte.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/**
 * A field label without any currency in parentheses, followed by "(<currency>)"
 * when the field is an amount: "Loyer (XAF)" → "Loyer (FCFA)".
 */
export function libelleDevise(libelle: string, estUnMontant: boolean, devise: string): string {
  const monnaie = devise.trim() || 'FCFA';
  const nettoye = libelle
    .replace(new RegExp(`\\s*\\(\\s*${echapper(monnaie)}\\s*\\)`, 'gi'), '')
    .replace(/\s*\(\s*(?:FCFA|XAF|XOF|CDF|USD|EUR|F\s*CFA)\s*\)/gi, '')
    .replace(/\s{2,}/g, ' ')
    .trim();
  return estUnMontant ? `${nettoye} (${monnaie})` : nettoye;
}

// Every digit of any finite number, without exponent ("1e+21" → "1000000000000000000000").
const CHIFFRES = new Intl.NumberFormat('en-US', { useGrouping: false, maximumFractionDigits: 20 });

/**
 * The text of an integer or amount field: the raw value while it has the focus;
 * otherwise a number grouped by three with ordinary spaces, its decimals (if
 * any) after a comma, so that a value the field refuses is seen as it is
 * stored. A text (an entry the field refused) shows as typed.
 */
export function formaterSaisieNombre(valeur: unknown, enSaisie: boolean): string {
  if (typeof valeur !== 'number' || !Number.isFinite(valeur)) return texteValeur(valeur);
  if (enSaisie) return CHIFFRES.format(valeur);
  const [entier = '', fraction] = CHIFFRES.format(Math.abs(valeur)).split('.');
  const signe = valeur < 0 ? '-' : '';
  return signe + grouperParTrois(entier, ' ') + (fraction ? ',' + fraction : '');
}
