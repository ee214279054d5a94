// Whole amounts written in French words, as a receipt states them ("cent
// vingt-cinq mille"), in the traditional spelling: "vingt et un", "quatre-vingts",
// "deux cents" but "deux cent mille", "un million", "deux milliards".
const UNITES = ['zéro', 'un', 'deux', 'trois', 'quatre', 'cinq', 'six', 'sept', 'huit', 'neuf', 'dix', 'onze', 'douze', 'treize', 'quatorze', 'quinze', 'seize'];
const DIZAINES = ['', 'dix', 'vingt', 'trente', 'quarante', 'cinquante', 'soixante'];

/** 0–99. `final`: nothing follows, so "quatre-vingts" keeps its s. */
function moinsDeCent(n: number, final: boolean): string {
  if (n <= 16) return UNITES[n]!;
  if (n < 20) return `dix-${UNITES[n - 10]}`;
  const dizaine = Math.floor(n / 10);
  const unite = n % 10;
  if (dizaine === 7 || dizaine === 9) {
    // soixante-dix…soixante-dix-neuf, quatre-vingt-dix…: the tens of 60 or 80 plus 10–19.
    const base = dizaine === 7 ? 'soixante' : 'quatre-vingt';
    const reste = 10 + unite;
    return dizaine === 7 && unite === 1 ? 'soixante et onze' : `${base}-${moinsDeCent(reste, false)}`;
  }
  if (dizaine === 8) return unite === 0 ? (final ? 'quatre-vingts' : 'quatre-vingt') : `quatre-vingt-${UNITES[unite]}`;
  if (unite === 0) return DIZAINES[dizaine]!;
  return unite === 1 ? `${DIZAINES[dizaine]} et un` : `${DIZAINES[dizaine]}-${UNITES[unite]}`;
}

/** 1–999. `final`: no numeral follows ("deux cents", but "deux cent mille"). */
function moinsDeMille(n: number, final: boolean): string {
  const centaines = Math.floor(n / 100);
  const reste = n % 100;
  const mots: string[] = [];
  if (centaines > 0) {
    const cent = centaines > 1 && reste === 0 && final ? 'cents' : 'cent';
    mots.push(centaines === 1 ? cent : `${UNITES[centaines]} ${cent}`);
  }
  if (reste > 0) mots.push(moinsDeCent(reste, final));
  return mots.join(' ');
}

/** A whole amount from 0 to 999 999 999 999 in words. */
export function montantEnLettres(montant: number): string {
  const n = Math.trunc(Math.abs(montant));
  if (n === 0) return 'zéro';
  const milliards = Math.floor(n / 1e9);
  const millions = Math.floor((n % 1e9) / 1e6);
  const milliers = Math.floor((n % 1e6) / 1e3);
  const unites = n % 1e3;
  const mots: string[] = [];
  // Before "millions" and "milliards", nouns, "cents" and "quatre-vingts" keep their s.
  if (milliards > 0) mots.push(`${moinsDeMille(milliards, true)} milliard${milliards > 1 ? 's' : ''}`);
  if (millions > 0) mots.push(`${moinsDeMille(millions, true)} million${millions > 1 ? 's' : ''}`);
  if (milliers > 0) mots.push(milliers === 1 ? 'mille' : `${moinsDeMille(milliers, false)} mille`);
  if (unites > 0) mots.push(moinsDeMille(unites, true));
  return mots.join(' ');
}
