// The table of a PDF document: header row repeated on every page, rows kept whole
// unless one may outgrow a page, zebra rows, per-cell alignment and vertical
// placement, rules and density paddings, long words cut to their column.
import type { Densite, ReglageAlignement } from './alignement';
import type { DemandeDocument } from './demande-document';
import { geometriePage } from './geometrie-page';
import { caracteresParLigne, largeursPt, rangeeTropHaute } from './mesure-tableau-pdf';
import { densiteConnue } from './reglages-cellule';
import { avecCoupures } from './texte-pdf';

const BLEU = '#1D3F91';
const TRAIT_EXTERIEUR = '#64748B';
const TRAIT_INTERIEUR = '#94A3B8';

const PADDING_PDF: Record<Densite, { h: number; v: number }> = {
  compact: { h: 3.5, v: 3 },
  normal: { h: 5, v: 4.8 },
  confort: { h: 7.5, v: 7.2 },
};

const ECART_VERTICAL: Record<Densite, number> = { compact: 1.5, normal: 2.5, confort: 4 };

/** Font size of every cell, by orientation and column count. */
export function taillePoliceTableau(paysage: boolean, colonnes: number): number {
  if (paysage) return colonnes >= 8 ? 8 : 8.5;
  return colonnes >= 6 ? 8.2 : 9;
}

/** The margin (left, top, right, bottom) that places a cell's text vertically. */
export function margeVerticale(reglage: ReglageAlignement | undefined): [number, number, number, number] {
  const pad = densiteConnue(reglage?.pad);
  const ecart = ECART_VERTICAL[pad];
  if (reglage?.v === 'top') return [0, 0, 0, 2 * ecart];
  if (reglage?.v === 'bottom') return [0, 2 * ecart, 0, 0];
  return pad === 'confort' ? [0, ecart, 0, ecart] : [0, 0, 0, 0];
}

export function largeursTableau(demande: DemandeDocument, colonnes: number): string[] {
  const largeurs = demande.largeursColonnes;
  return largeurs && largeurs.length === colonnes ? [...largeurs] : Array.from({ length: colonnes }, () => '*');
}

interface NoeudTableau {
  table: { body: unknown[]; widths: unknown[] };
}

/** The left and right padding of a cell: in portrait the density's less 0.5, never below 3.5. */
const paddingHorizontal = (paysage: boolean, densite: Densite) => {
  const { h } = PADDING_PDF[densite];
  return paysage ? h : Math.max(3.5, h - 0.5);
};

function dispositionTableau(paysage: boolean, densite: Densite) {
  const { v } = PADDING_PDF[densite];
  const horizontal = paddingHorizontal(paysage, densite);
  const exterieurH = (i: number, noeud: NoeudTableau) => i === 0 || i === noeud.table.body.length;
  const exterieurV = (i: number, noeud: NoeudTableau) => i === 0 || i === noeud.table.widths.length;
  return {
    hLineWidth: (i: number, noeud: NoeudTableau) => (exterieurH(i, noeud) || i === 1 ? 0.9 : 0.65),
    vLineWidth: (i: number, noeud: NoeudTableau) => (exterieurV(i, noeud) ? 0.9 : 0.65),
    hLineColor: (i: number, noeud: NoeudTableau) => (exterieurH(i, noeud) ? TRAIT_EXTERIEUR : TRAIT_INTERIEUR),
    vLineColor: (i: number, noeud: NoeudTableau) => (exterieurV(i, noeud) ? TRAIT_EXTERIEUR : TRAIT_INTERIEUR),
    paddingLeft: () => horizontal,
    paddingRight: () => horizontal,
    paddingTop: () => v,
    paddingBottom: () => v,
  };
}

/** The table node of a request; a request without headers gets one empty column. */
export function tableauPdf(demande: DemandeDocument, paysage: boolean) {
  const entetes = demande.entetes.length > 0 ? demande.entetes : [''];
  const n = entetes.length;
  const densite = densiteConnue(demande.densiteTableau);
  const taille = taillePoliceTableau(paysage, n);
  const largeurs = largeursTableau(demande, n);
  const utiles = largeursPt(largeurs, geometriePage(paysage ? 'landscape' : 'portrait').largeurUtilePt).map(
    (largeur) => largeur - 2 * paddingHorizontal(paysage, densite),
  );
  const textes = [entetes, ...demande.lignes].map((ligne) => entetes.map((_, colonne) => String(ligne[colonne] ?? '')));
  const alignement = (reglage: ReglageAlignement | undefined, colonne: number) => reglage?.h ?? demande.alignements[colonne] ?? 'left';
  const cellule = (texte: string, reglage: ReglageAlignement | undefined, colonne: number) => ({
    text: avecCoupures(texte, caracteresParLigne(utiles[colonne]!, taille)),
    alignment: alignement(reglage, colonne),
    margin: margeVerticale(reglage),
  });
  const ligneEntete = textes[0]!.map((texte, colonne) => {
    const reglage = demande.alignementsEntetes?.[colonne];
    return { ...cellule(texte, reglage, colonne), bold: true, color: '#FFFFFF', fillColor: BLEU };
  });
  const corps = textes.slice(1).map((ligne, position) =>
    ligne.map((texte, colonne) => {
      const base = cellule(texte, demande.alignementsCellules?.[position]?.[colonne], colonne);
      return position % 2 === 1 ? { ...base, fillColor: '#F8FAFC' } : base;
    }),
  );
  // Rows stay whole on a page, unless one may be taller than a page: the generator would drop it.
  const dontBreakRows = !rangeeTropHaute(textes, utiles, taille, paysage);
  return {
    table: { headerRows: 1, dontBreakRows, widths: largeurs, body: [ligneEntete, ...corps] },
    fontSize: taille,
    layout: dispositionTableau(paysage, densite),
  };
}
