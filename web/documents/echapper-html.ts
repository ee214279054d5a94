import { texteValeur } from '../domaine/valeurs-fiche';

/** Text made safe for HTML content and double-quoted attributes; absent values give "". */
export function echapperHtml(texte: unknown): string {
  return texteValeur(texte)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}
