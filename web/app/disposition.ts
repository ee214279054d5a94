// Layout decisions that depend on the window: phone layout and header title fitting.

export type Disposition = 'telephone' | 'tablette' | 'bureau';

/** Phone layout: at most 639 px wide, or a coarse pointer in a window at most 500 × 920 (a phone held sideways). */
export function estTelephone(largeur: number, hauteur: number, pointeurGrossier: boolean): boolean {
  return largeur <= 639 || (pointeurGrossier && hauteur <= 500 && largeur <= 920);
}

export function disposition(largeur: number, telephone: boolean): Disposition {
  if (telephone) return 'telephone';
  return largeur < 1024 ? 'tablette' : 'bureau';
}

export interface StyleTitre {
  taillePx: number;
  espacementEm: number;
}

/**
 * Shrinks a title until `depasse` says it fits, at most 60 steps: first the size
 * by 0.4 px down to 11.2, then the letter spacing by 0.005 em down to -0.04, then
 * the size by 0.3 px down to 10.
 */
export function ajusterTitre(depasse: (style: StyleTitre) => boolean): StyleTitre {
  const style: StyleTitre = { taillePx: 16.5, espacementEm: 0 };
  for (let pas = 0; pas < 60 && depasse(style); pas++) {
    if (style.taillePx > 11.2) style.taillePx = Math.max(11.2, arrondir(style.taillePx - 0.4));
    else if (style.espacementEm > -0.04) style.espacementEm = Math.max(-0.04, arrondir(style.espacementEm - 0.005));
    else if (style.taillePx > 10) style.taillePx = Math.max(10, arrondir(style.taillePx - 0.3));
    else break;
  }
  return style;
}

const arrondir = (valeur: number) => Math.round(valeur * 1000) / 1000;
