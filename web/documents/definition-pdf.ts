// The PDF document definition of a request, field by field: page, footer, stripe,
// header with identity, double rule, title, table and signature block.
import { dateDuJour } from '../domaine/dates';
import type { DemandeDocument } from './demande-document';
import type { DefinitionPdf } from './generateur-pdf';
import { formatPage, geometriePage } from './geometrie-page';
import { fonctionSignataire, ligneFaitA, lignesMentions, ligneSignataire, visuelsDocument, type VisuelsDocument } from './images-document';
import { tableauPdf } from './tableau-pdf';
import { avecCoupures, transformerTextes } from './texte-pdf';

const BLEU = '#1D3F91';
const OR = '#E8A808';
const TEXTE = '#111318';

function bande(largeur: number) {
  const bleu = Math.round(largeur * 0.74);
  return {
    canvas: [
      { type: 'rect', x: 0, y: 0, w: bleu, h: 5, color: BLEU },
      { type: 'rect', x: bleu, y: 0, w: largeur - bleu, h: 5, color: OR },
    ],
    margin: [0, 0, 0, 10],
  };
}

function entete(demande: DemandeDocument, visuels: VisuelsDocument, date: string) {
  const { structure } = demande;
  const gauche = [structure.nomOrganisme, ...(structure.niveaux ?? [])].map((ligne) => String(ligne ?? '')).filter((ligne) => ligne.trim() !== '');
  return {
    columnGap: 10,
    margin: [0, 0, 0, 10],
    columns: [
      { width: '*', text: gauche.join('\n'), fontSize: 9.5, bold: true, color: BLEU },
      visuels.logo ? { width: 108, image: visuels.logo, fit: [96, 54], alignment: 'center' } : { width: 108, text: '' },
      { width: '*', text: lignesMentions(structure.mentionsDroite, demande.reference, date).join('\n'), alignment: 'right', fontSize: 8.5, color: '#334155' },
    ],
  };
}

function doubleFilet(largeur: number) {
  return {
    canvas: [
      { type: 'line', x1: 0, y1: 0, x2: largeur, y2: 0, lineWidth: 1.5, lineColor: BLEU },
      { type: 'line', x1: 0, y1: 3, x2: largeur, y2: 3, lineWidth: 0.8, lineColor: OR },
    ],
    margin: [0, 0, 0, 14],
  };
}

function images(visuels: VisuelsDocument): unknown[] {
  const colonnes = [
    visuels.signature && { width: '*', image: visuels.signature, fit: [105, 64], alignment: 'center' },
    visuels.cachet && { width: '*', image: visuels.cachet, fit: [72, 72], alignment: 'center' },
  ].filter(Boolean);
  if (colonnes.length === 0) return [{ text: 'Signature et cachet', fontSize: 8, color: '#5A6070', margin: [0, 18, 0, 32] }];
  return [
    { columns: colonnes, columnGap: 8, margin: [0, 2, 0, 6] },
    { text: 'Signature importée', fontSize: 7, color: '#64748B', italics: true, margin: [0, 0, 0, 4] },
  ];
}

function blocSignature(demande: DemandeDocument, visuels: VisuelsDocument, date: string) {
  const { structure } = demande;
  const signataire = ligneSignataire(structure);
  const pile = [
    { text: ligneFaitA(structure, date), fontSize: 8.5, color: '#475569', margin: [0, 0, 0, 5] },
    { text: fonctionSignataire(structure), bold: true, fontSize: 10, margin: [0, 0, 0, 8] },
    ...images(visuels),
    ...(signataire ? [{ text: signataire, bold: true, fontSize: 10, color: BLEU }] : []),
  ];
  return {
    unbreakable: true,
    margin: [0, 22, 0, 0],
    columns: [{ width: '*', text: '' }, { width: 240, stack: pile, alignment: 'center' }],
  };
}

/** The definition the generator renders. Only PNG and JPEG images reach it. */
export function definitionPdf(demande: DemandeDocument): DefinitionPdf {
  const orientation = demande.orientation ?? 'portrait';
  const geometrie = geometriePage(orientation);
  const largeur = geometrie.largeurUtilePt;
  const visuels = visuelsDocument(demande.structure, ['png', 'jpeg']);
  const date = demande.dateDocument || dateDuJour();
  return {
    pageSize: 'A4',
    ...(demande.filigrane ? { watermark: { text: demande.filigrane, color: '#B91C1C', opacity: 0.18, bold: true } } : {}),
    pageOrientation: orientation,
    pageMargins: [28, 28, 28, 42],
    defaultStyle: { font: 'Roboto', fontSize: geometrie.taillePolicePt, color: TEXTE },
    styles: { titre: { fontSize: 13.5, bold: true, color: TEXTE } },
    footer: (page: number, pages: number) => ({
      margin: [28, 8, 28, 16],
      columns: [{ text: '' }, { text: `${formatPage(orientation)} · Page ${page} sur ${pages}`, alignment: 'right', fontSize: 7.5, color: '#5A6070' }],
    }),
    // Long runs outside the table (a name, a mention, the title) may break too; the table's cells already do.
    content: transformerTextes(
      [
        bande(largeur),
        entete(demande, visuels, date),
        doubleFilet(largeur),
        { text: String(demande.titre ?? '').toUpperCase(), style: 'titre', alignment: 'center', margin: [0, 0, 0, 12] },
        ...(demande.declaration ?? []).map((paragraphe) => ({ text: paragraphe, alignment: 'justify', lineHeight: 1.25, margin: [0, 0, 0, 8] })),
        ...(demande.mentionForte ? [{ text: demande.mentionForte, bold: true, fontSize: 11, margin: [0, 0, 0, 10] }] : []),
        tableauPdf(demande, orientation === 'landscape'),
        ...(demande.signable ? [blocSignature(demande, visuels, date)] : []),
      ],
      (texte) => avecCoupures(texte),
    ),
  };
}
