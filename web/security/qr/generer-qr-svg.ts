// A text as a QR code picture (model 2, byte mode, level L, versions 1 to 8,
// mask pattern 000), ready for an image element's source.
import { motsDonnees } from './flux-donnees';
import { matriceAvecMotifs } from './motifs';
import { placerDonnees } from './placement';
import { sequenceMots } from './sequence';
import { documentSvg } from './svg';
import { choisirVersion } from './versions';

const TAILLE_PAR_DEFAUT = 220;

/**
 * The SVG picture of the text's QR code as a data URL, `taille` pixels wide and
 * high. A text longer than the largest version holds is cut to its first bytes.
 * A size that is not a positive number falls back to the default.
 */
export function genererQrSvg(texte: string, taille: number = TAILLE_PAR_DEFAUT): string {
  const octets = new TextEncoder().encode(texte);
  const version = choisirVersion(octets.length);
  const matrice = matriceAvecMotifs(version);
  placerDonnees(matrice, sequenceMots(motsDonnees(octets, version), version));
  const cote = Number.isFinite(taille) && taille > 0 ? taille : TAILLE_PAR_DEFAUT;
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(documentSvg(matrice, cote))}`;
}
