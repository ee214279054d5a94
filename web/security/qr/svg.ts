// The picture of a symbol: an SVG document scaled to the requested size, with a
// quiet zone of four modules on every side and one path of unit squares.
import type { MatriceQr } from './matrice';

const ZONE_CALME = 4;
const COULEUR_FOND = '#FFFFFF';
const COULEUR_MODULES = '#111318';

/** One 1 × 1 square per dark module, offset by the quiet zone. */
function traceModules(matrice: MatriceQr): string {
  const carres: string[] = [];
  for (let ligne = 0; ligne < matrice.cote; ligne++) {
    for (let colonne = 0; colonne < matrice.cote; colonne++) {
      if (matrice.estSombre(ligne, colonne)) carres.push(`M${colonne + ZONE_CALME} ${ligne + ZONE_CALME}h1v1h-1z`);
    }
  }
  return carres.join('');
}

export function documentSvg(matrice: MatriceQr, taille: number): string {
  const unites = matrice.cote + 2 * ZONE_CALME;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${taille}" height="${taille}" ` +
    `viewBox="0 0 ${unites} ${unites}" shape-rendering="crispEdges">` +
    `<rect width="${unites}" height="${unites}" fill="${COULEUR_FOND}"/>` +
    `<path d="${traceModules(matrice)}" fill="${COULEUR_MODULES}"/>` +
    `</svg>`
  );
}
