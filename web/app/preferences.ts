// Device display preferences in web storage: colour theme and form display,
// per layout and per account. Reads fall back to defaults, writes ignore errors.

export type Theme = 'clair' | 'sombre';

export interface AffichageFormulaire {
  hauteurChampPx: number;
  espacementLibellePx: number;
}

export const CLE_THEME = 'korval-theme';
export const CLE_AFFICHAGE = 'korval-form-affichage';
export const CLE_AFFICHAGE_TELEPHONE = 'korval-form-affichage-android';

export const AFFICHAGE_DEFAUT: Readonly<AffichageFormulaire> = { hauteurChampPx: 44, espacementLibellePx: 8 };
export const AFFICHAGE_DEFAUT_TELEPHONE: Readonly<AffichageFormulaire> = { hauteurChampPx: 40, espacementLibellePx: 2 };

export const LIMITES_HAUTEUR = [40, 56] as const;
export const LIMITES_ESPACEMENT = [2, 16] as const;

type Stockage = Pick<Storage, 'getItem' | 'setItem'>;

function lire(stockage: Stockage, cle: string): string | null {
  try {
    return stockage.getItem(cle);
  } catch {
    return null;
  }
}

function ecrire(stockage: Stockage, cle: string, valeur: string): void {
  try {
    stockage.setItem(cle, valeur);
  } catch {
    // Storage full or refused: the preference simply is not remembered.
  }
}

const borner = (valeur: unknown, [min, max]: readonly [number, number], defaut: number) =>
  typeof valeur === 'number' && Number.isFinite(valeur) ? Math.min(max, Math.max(min, valeur)) : defaut;

export function bornerAffichage(valeur: unknown, defaut: AffichageFormulaire): AffichageFormulaire {
  const objet = (typeof valeur === 'object' && valeur !== null ? valeur : {}) as Record<string, unknown>;
  return {
    hauteurChampPx: borner(objet.hauteurChampPx, LIMITES_HAUTEUR, defaut.hauteurChampPx),
    espacementLibellePx: borner(objet.espacementLibellePx, LIMITES_ESPACEMENT, defaut.espacementLibellePx),
  };
}

/** The account's theme when it has one, else the device's ("sombre" only when stored exactly). */
export function lireTheme(stockage: Stockage, compteId?: string): Theme {
  const duCompte = compteId ? lire(stockage, `${CLE_THEME}-${compteId}`) : null;
  if (duCompte === 'clair' || duCompte === 'sombre') return duCompte;
  return lire(stockage, CLE_THEME) === 'sombre' ? 'sombre' : 'clair';
}

export function ecrireTheme(stockage: Stockage, theme: Theme, compteId?: string): void {
  ecrire(stockage, CLE_THEME, theme);
  if (compteId) ecrire(stockage, `${CLE_THEME}-${compteId}`, theme);
}

const cleAffichage = (telephone: boolean) => (telephone ? CLE_AFFICHAGE_TELEPHONE : CLE_AFFICHAGE);
export const affichageParDefaut = (telephone: boolean) => (telephone ? AFFICHAGE_DEFAUT_TELEPHONE : AFFICHAGE_DEFAUT);

function analyser(texte: string | null): unknown {
  try {
    return texte === null ? null : JSON.parse(texte);
  } catch {
    return null;
  }
}

/** The form display of the layout: the account's key first, then the device's, clamped. */
export function lireAffichage(stockage: Stockage, telephone: boolean, compteId?: string): AffichageFormulaire {
  const cle = cleAffichage(telephone);
  const stocke = (compteId ? analyser(lire(stockage, `${cle}-${compteId}`)) : null) ?? analyser(lire(stockage, cle));
  return bornerAffichage(stocke, affichageParDefaut(telephone));
}

export function ecrireAffichage(
  stockage: Stockage,
  telephone: boolean,
  affichage: AffichageFormulaire,
  compteId?: string,
): AffichageFormulaire {
  const borne = bornerAffichage(affichage, affichageParDefaut(telephone));
  const cle = cleAffichage(telephone);
  ecrire(stockage, cle, JSON.stringify(borne));
  if (compteId) ecrire(stockage, `${cle}-${compteId}`, JSON.stringify(borne));
  return borne;
}
