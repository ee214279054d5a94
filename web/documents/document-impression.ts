// The printable A4 page of a request, as one HTML document written into a frame.
// Every text is escaped; images are only well-formed data URLs, escaped as attributes.
import { dateDuJour } from '../domaine/dates';
import type { DemandeDocument } from './demande-document';
import { echapperHtml } from './echapper-html';
import { formatPage, geometriePage } from './geometrie-page';
import { fonctionSignataire, ligneFaitA, lignesMentions, ligneSignataire, visuelsDocument, type VisuelsDocument } from './images-document';
import { PADDING_CELLULE, type AlignementResolu } from './alignement';
import { reglageCorps, reglageEntete } from './reglages-cellule';

function styles(paysage: boolean, margeMm: number): string {
  return `@page{size:A4 ${paysage ? 'landscape' : 'portrait'};margin:${margeMm}mm}
body{font-family:Inter,Arial,sans-serif;color:#111318;background:#fff;margin:0;padding:0;-webkit-print-color-adjust:exact;print-color-adjust:exact}
.bande{height:5px;background:linear-gradient(90deg,#1D3F91 0 74%,#E8A808 74% 100%);margin-bottom:10px}
.entete{display:grid;grid-template-columns:1fr auto 1fr;gap:14px;align-items:center;padding-bottom:12px;border-bottom:2px solid #1D3F91;margin-bottom:16px}
.organisme{font-weight:800;color:#1D3F91;font-size:15px}
.logo{max-height:54px;max-width:110px;object-fit:contain}
.droite{text-align:right;font-size:11.5px;color:#334155;white-space:pre-line}
h1{text-align:center;font-size:16px;text-transform:uppercase;margin:0 0 14px}
.declaration{font-size:13px;line-height:1.5;text-align:justify;margin:0 0 10px}
.mention-forte{font-size:14px;font-weight:800;margin:0 0 12px}
.filigrane{position:fixed;top:45%;left:0;right:0;text-align:center;transform:rotate(-30deg);font-size:110px;font-weight:800;color:rgba(185,28,28,.18);pointer-events:none}
table{width:100%;border-collapse:collapse;border:1pt solid #64748B;font-size:${paysage ? 11 : 12}px;table-layout:auto}
thead{display:table-header-group}
tr{break-inside:avoid;page-break-inside:avoid}
th{color:#fff;background:#1D3F91;border:0.75pt solid #93A8D8}
td{border:0.75pt solid #94A3B8;overflow-wrap:anywhere}
tbody tr:nth-child(even) td{background:#F8FAFC}
.signature{margin:24px 0 0 auto;width:270px;text-align:center;font-size:12px;break-inside:avoid;page-break-inside:avoid}
.fonction{font-weight:700;margin-top:4px}
.images{display:flex;justify-content:center;gap:12px}
.images .sig{max-height:66px;max-width:130px}.images .cachet{max-height:76px;max-width:76px}
.importee{font-size:10px;color:#64748B;font-style:italic}
.manuscrit{font-size:11px;color:#64748B;margin:26px 0 34px}
.signataire{font-weight:800;color:#1D3F91;margin-top:6px}
.pied{margin-top:20px;padding-top:8px;border-top:1px solid #CBD5E1;display:flex;justify-content:space-between;font-size:10.5px;color:#5A6070}`;
}

const attributsCellule = (reglage: AlignementResolu) =>
  ` style="text-align:${reglage.h};vertical-align:${reglage.v};padding:${PADDING_CELLULE[reglage.pad]}"`;

function tableau(demande: DemandeDocument): string {
  const entetes = demande.entetes.map((texte, colonne) => `<th${attributsCellule(reglageEntete(demande, colonne))}>${echapperHtml(texte)}</th>`);
  const lignes = demande.lignes.map(
    (ligne, position) =>
      '<tr>' + demande.entetes.map((_, colonne) => `<td${attributsCellule(reglageCorps(demande, position, colonne))}>${echapperHtml(ligne[colonne])}</td>`).join('') + '</tr>',
  );
  return `<table><thead><tr>${entetes.join('')}</tr></thead><tbody>${lignes.join('')}</tbody></table>`;
}

const image = (classe: string, dataUrl: string) => `<img class="${classe}" src="${echapperHtml(dataUrl)}" alt="">`;

function signature(demande: DemandeDocument, visuels: VisuelsDocument, date: string): string {
  const { structure } = demande;
  const imgs = [visuels.signature && image('sig', visuels.signature), visuels.cachet && image('cachet', visuels.cachet)].filter(Boolean);
  const milieu = imgs.length > 0 ? `<div class="images">${imgs.join('')}</div><div class="importee">Signature importée</div>` : '<div class="manuscrit">Signature et cachet</div>';
  const signataire = ligneSignataire(structure);
  return (
    `<div class="signature"><div>${echapperHtml(ligneFaitA(structure, date))}</div>` +
    `<div class="fonction">${echapperHtml(fonctionSignataire(structure))}</div>${milieu}` +
    (signataire ? `<div class="signataire">${echapperHtml(signataire)}</div>` : '') +
    '</div>'
  );
}

/** The complete printable HTML page of a request. */
export function documentImpression(demande: DemandeDocument): string {
  const orientation = demande.orientation ?? 'portrait';
  const { margeCssMm } = geometriePage(orientation);
  const { structure } = demande;
  const visuels = visuelsDocument(structure);
  const date = demande.dateDocument || dateDuJour();
  const mentions = lignesMentions(structure.mentionsDroite, demande.reference, date).map(echapperHtml).join('\n');
  return (
    `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>${echapperHtml(demande.titre)}</title>` +
    `<style>${styles(orientation === 'landscape', margeCssMm)}</style></head><body>` +
    '<div class="bande"></div>' +
    `<div class="entete"><div class="organisme">${echapperHtml(structure.nomOrganisme)}</div>` +
    `<div>${visuels.logo ? image('logo', visuels.logo) : ''}</div><div class="droite">${mentions}</div></div>` +
    `<h1>${echapperHtml(demande.titre)}</h1>` +
    (demande.declaration ?? []).map((paragraphe) => `<p class="declaration">${echapperHtml(paragraphe)}</p>`).join('') +
    (demande.mentionForte ? `<p class="mention-forte">${echapperHtml(demande.mentionForte)}</p>` : '') +
    (demande.filigrane ? `<div class="filigrane">${echapperHtml(demande.filigrane)}</div>` : '') +
    tableau(demande) +
    (demande.signable ? signature(demande, visuels, date) : '') +
    `<div class="pied"><span></span><span>${formatPage(orientation)} · Page 1 / 1</span></div>` +
    '</body></html>'
  );
}
