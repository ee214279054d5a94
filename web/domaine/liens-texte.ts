// Links found in texts typed before records could be linked: a text that names
// exactly one code of the target module is linked to it; a text naming none, or
// several, stays as it is.
import type { Lien } from './liens';
import { estFicheFormation } from './mode-formation';
import type { Fiche } from './types';
import { texteValeur } from './valeurs-fiche';

// A code stands on its own: "LOG-1" is not found in "LOG-12" nor in "XLOG-1".
const PARTIE_DE_CODE = /[\p{L}\p{N}_-]/u;

function contient(texte: string, code: string): boolean {
  for (let depuis = texte.indexOf(code); depuis >= 0; depuis = texte.indexOf(code, depuis + 1)) {
    const avant = texte[depuis - 1] ?? ' ';
    const apres = texte[depuis + code.length] ?? ' ';
    if (!PARTIE_DE_CODE.test(avant) && !PARTIE_DE_CODE.test(apres)) return true;
  }
  return false;
}

/** The one code among `codes` that the text names (any case), or null when it names none or several. */
export function codeUniqueDansTexte(texte: string, codes: Iterable<string>): string | null {
  const cherche = texte.toUpperCase();
  const trouves = new Set<string>();
  for (const code of codes) {
    const propre = code.trim();
    if (propre !== '' && contient(cherche, propre.toUpperCase())) trouves.add(propre);
  }
  return trouves.size === 1 ? [...trouves][0]! : null;
}

/**
 * The records of a linking module that get a link: those without a code whose
 * text names exactly one code of the target records of the same mode (training
 * records link to training records). Each comes back whole, with its code set.
 */
export function liaisonsParTexte(lien: Lien, fiches: readonly Fiche[], cibles: readonly Fiche[]): Fiche[] {
  const codesParMode = (formation: boolean) =>
    new Set(cibles.filter((cible) => estFicheFormation(cible) === formation).map((cible) => texteValeur(cible[lien.cible.code]).trim()));
  const codes = new Map([false, true].map((formation) => [formation, codesParMode(formation)]));
  const liees: Fiche[] = [];
  for (const fiche of fiches) {
    if (texteValeur(fiche[lien.code]).trim() !== '') continue;
    const code = codeUniqueDansTexte(texteValeur(fiche[lien.texte]), codes.get(estFicheFormation(fiche))!);
    if (code !== null) liees.push({ ...fiche, [lien.code]: code });
  }
  return liees;
}
