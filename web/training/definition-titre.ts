// The PDF definition of a certificate or of the diploma: one A4 portrait page in
// the publisher's colours, its images named in `images` as data URLs.
import { EDITEUR_SIGNATAIRE_NOM, EDITEUR_SIGNATAIRE_TITRE, EDITEUR_SLOGAN, NUMERO_ASSISTANCE_AFFICHE } from '../domaine/produit';
import { declaration, intituleTitre, lignesTableau, type DemandeTitre } from './titres';

/** The publisher's logo, signature and stamp as data URLs. */
export interface VisuelsTitre {
  logo: string;
  signature: string;
  cachet: string;
}

const BLEU = '#1D3F91';
const OR = '#E8A808';
const LARGEUR_UTILE = 523;
const LIGNE_TABLEAU = '#94A3B8';

const bandeau = () => ({
  canvas: [
    { type: 'rect', x: 0, y: 0, w: 390, h: 8, color: BLEU },
    { type: 'rect', x: 390, y: 0, w: LARGEUR_UTILE - 390, h: 8, color: OR },
  ],
  margin: [0, 0, 0, 16],
});

const enTete = (demande: DemandeTitre) => ({
  columns: [
    {
      width: '*',
      stack: [
        { text: 'KORVAL', bold: true, fontSize: 16, color: BLEU },
        { text: EDITEUR_SLOGAN, italics: true, fontSize: 8.5, color: '#475569' },
        { text: `WhatsApp officiel : ${NUMERO_ASSISTANCE_AFFICHE}`, fontSize: 8.5, color: '#334155', margin: [0, 3, 0, 0] },
      ],
    },
    { width: 130, stack: [{ image: 'logo', fit: [120, 60], alignment: 'center' }] },
    {
      width: '*',
      alignment: 'right',
      stack: [
        { text: `Réf. : ${demande.reference}`, bold: true, fontSize: 9 },
        { text: `Réussite : ${demande.dateReussite}`, fontSize: 8.5, color: '#334155' },
        { text: `Délivré le : ${demande.dateDelivrance}`, fontSize: 8.5, color: '#334155' },
      ],
    },
  ],
  margin: [0, 0, 0, 14],
});

const doubleFilet = () => ({
  canvas: [
    { type: 'line', x1: 0, y1: 0, x2: LARGEUR_UTILE, y2: 0, lineWidth: 1.8, lineColor: BLEU },
    { type: 'line', x1: 0, y1: 3, x2: LARGEUR_UTILE, y2: 3, lineWidth: 0.9, lineColor: OR },
  ],
  margin: [0, 0, 0, 26],
});

const tableau = (demande: DemandeTitre) => ({
  table: {
    widths: ['*', '*'],
    body: lignesTableau(demande).map(([libelle, valeur]) => [{ text: libelle, bold: true, fillColor: '#F8FAFC' }, { text: valeur }]),
  },
  layout: {
    hLineWidth: () => 0.75,
    vLineWidth: () => 0.75,
    hLineColor: () => LIGNE_TABLEAU,
    vLineColor: () => LIGNE_TABLEAU,
    paddingLeft: () => 8,
    paddingRight: () => 8,
    paddingTop: () => 6,
    paddingBottom: () => 6,
  },
  margin: [24, 0, 24, 28],
});

const blocSignature = (demande: DemandeTitre) => ({
  unbreakable: true,
  columns: [
    { width: '*', text: '' },
    {
      width: 270,
      alignment: 'center',
      stack: [
        { text: `Fait à Brazzaville, le ${demande.dateDelivrance}`, fontSize: 9, color: '#475569' },
        { text: 'POUR KORVAL', bold: true, fontSize: 8.5, color: BLEU },
        { text: EDITEUR_SIGNATAIRE_TITRE, bold: true, fontSize: 12 },
        {
          columns: [
            { width: '*', text: '' },
            { width: 118, image: 'signature', fit: [118, 76] },
            { width: 94, image: 'cachet', fit: [94, 94] },
            { width: '*', text: '' },
          ],
          columnGap: 10,
        },
        { canvas: [{ type: 'line', x1: 20, y1: 0, x2: 250, y2: 0, lineWidth: 1.2, lineColor: OR }] },
        { text: EDITEUR_SIGNATAIRE_NOM, bold: true, fontSize: 11.5, color: BLEU },
      ],
    },
  ],
});

const piedDePage = (demande: DemandeTitre) => (page: number, pages: number) => ({
  columns: [
    { text: `KORVAL — ${EDITEUR_SLOGAN} · ${NUMERO_ASSISTANCE_AFFICHE}` },
    { text: `Réf. ${demande.reference} · Page ${page} / ${pages}`, alignment: 'right' },
  ],
  margin: [36, 8, 36, 14],
  fontSize: 7.5,
  color: '#5A6070',
});

export function definitionTitreFormation(demande: DemandeTitre, visuels: VisuelsTitre) {
  return {
    pageSize: 'A4',
    pageOrientation: 'portrait',
    pageMargins: [36, 32, 36, 40],
    info: { title: `${intituleTitre(demande)} — ${demande.apprenant}`, author: 'KORVAL' },
    defaultStyle: { font: 'Roboto', fontSize: 10, color: '#111318' },
    images: { logo: visuels.logo, signature: visuels.signature, cachet: visuels.cachet },
    footer: piedDePage(demande),
    content: [
      bandeau(),
      enTete(demande),
      doubleFilet(),
      { text: intituleTitre(demande), alignment: 'center', bold: true, fontSize: 17, color: BLEU, margin: [0, 0, 0, 14] },
      { text: 'Décerné à', fontSize: 11, color: '#5A6070', alignment: 'center', margin: [0, 0, 0, 6] },
      { text: demande.apprenant, bold: true, fontSize: 20, alignment: 'center', margin: [0, 0, 0, 18] },
      { text: declaration(demande), alignment: 'center', fontSize: 11.5, lineHeight: 1.5, margin: [24, 0, 24, 24] },
      tableau(demande),
      blocSignature(demande),
    ],
  };
}
