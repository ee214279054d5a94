// One page of the A4 preview, drawn at full size. Every text of the request is
// rendered as a text node; images are only well-formed data URLs.
import type { CSSProperties } from 'react';
import type { DemandeDocument } from './demande-document';
import { formatPage, geometriePage, libelleOrientation } from './geometrie-page';
import { fonctionSignataire, ligneFaitA, lignesMentions, ligneSignataire, visuelsDocument, type VisuelsDocument } from './images-document';
import { PADDING_CELLULE, type AlignementResolu } from './alignement';
import { reglageCorps, reglageEntete } from './reglages-cellule';

interface Props {
  demande: DemandeDocument;
  date: string;
  /** First row of the page in the whole body, and the row after its last. */
  debut: number;
  fin: number;
  page: number;
  pages: number;
}

const styleCellule = (reglage: AlignementResolu): CSSProperties => ({
  textAlign: reglage.h,
  verticalAlign: reglage.v,
  padding: PADDING_CELLULE[reglage.pad],
});

function Tableau({ demande, debut, fin }: Pick<Props, 'demande' | 'debut' | 'fin'>) {
  const fiche = demande.typeDocument === 'fiche';
  const libelle = (colonne: number) => (fiche && colonne % 2 === 0 ? 'korval-a4-libelle' : undefined);
  return (
    <table className="korval-a4-table">
      <thead>
        <tr>
          {demande.entetes.map((entete, colonne) => (
            <th key={colonne} style={styleCellule(reglageEntete(demande, colonne))}>
              {entete}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {demande.lignes.slice(debut, fin).map((ligne, i) => (
          <tr key={debut + i}>
            {demande.entetes.map((_, colonne) => (
              <td key={colonne} className={libelle(colonne)} style={styleCellule(reglageCorps(demande, debut + i, colonne))}>
                {ligne[colonne] ?? ''}
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function Signature({ demande, visuels, date }: { demande: DemandeDocument; visuels: VisuelsDocument; date: string }) {
  const { structure } = demande;
  const signataire = structure.signataireNom?.trim() ? ligneSignataire(structure) : '';
  const avecImages = Boolean(visuels.signature || visuels.cachet);
  return (
    <div className="korval-a4-signature" data-testid="apercu-signature">
      <div className="korval-a4-fait">{ligneFaitA(structure, date)}</div>
      <div className="korval-a4-fonction">{fonctionSignataire(structure)}</div>
      {avecImages ? (
        <>
          <div className="korval-a4-images">
            {visuels.signature && <img className="sig" src={visuels.signature} alt="Signature" />}
            {visuels.cachet && <img className="cachet" src={visuels.cachet} alt="Cachet" />}
          </div>
          <div className="korval-a4-importee">Signature importée</div>
        </>
      ) : (
        <div className="korval-a4-manuscrit">Signature et cachet</div>
      )}
      {signataire && <div className="korval-a4-signataire">{signataire}</div>}
    </div>
  );
}

export function FeuilleA4({ demande, date, debut, fin, page, pages }: Props) {
  const orientation = demande.orientation ?? 'portrait';
  const { largeurPx, hauteurPx } = geometriePage(orientation);
  const { structure } = demande;
  const visuels = visuelsDocument(structure);
  const nombre = demande.entetes.length;
  const dimensions = orientation === 'landscape' ? '297 × 210 mm' : '210 × 297 mm';
  return (
    <div className={`korval-feuille-a4 ${orientation}`} data-testid="apercu-feuille-a4" data-orientation={orientation} style={{ width: largeurPx, minHeight: hauteurPx }}>
      <div className="korval-a4-bande" />
      <header className="korval-a4-entete">
        <div>
          <div className="korval-a4-organisme">{structure.nomOrganisme}</div>
          {(structure.niveaux ?? []).map((niveau, i) => (
            <div key={i} className="korval-a4-niveau">
              {niveau}
            </div>
          ))}
        </div>
        <div className="korval-a4-logo">{visuels.logo && <img src={visuels.logo} alt="Logo" />}</div>
        <div className="korval-a4-mentions">{[...lignesMentions(structure.mentionsDroite, demande.reference, date), 'Format : ' + formatPage(orientation)].join('\n')}</div>
      </header>
      <h1 className="korval-a4-titre">{demande.titre.toUpperCase()}</h1>
      {/* A technical line for the screen: neither the PDF nor the printed page carries it. */}
      <p className="korval-a4-sous-titre korval-sans-impression" data-testid="apercu-sous-titre">
        Format {libelleOrientation(orientation)} ({dimensions}){nombre > 0 ? ` · ${nombre} colonnes` : ''}
      </p>
      {page === 1 && (demande.declaration ?? []).map((paragraphe, i) => (
        <p key={i} className="korval-a4-declaration">
          {paragraphe}
        </p>
      ))}
      {page === 1 && demande.mentionForte && <p className="korval-a4-mention-forte">{demande.mentionForte}</p>}
      {demande.filigrane && (
        <div className="korval-a4-filigrane" aria-hidden="true">
          {demande.filigrane}
        </div>
      )}
      {nombre > 0 && <Tableau demande={demande} debut={debut} fin={fin} />}
      {demande.signable && page === pages && <Signature demande={demande} visuels={visuels} date={date} />}
      <footer className="korval-a4-pied">
        <span>{structure.nomOrganisme}</span>
        <strong data-testid="apercu-pied-page">
          {formatPage(orientation)} · Page {page} / {pages}
        </strong>
      </footer>
    </div>
  );
}
