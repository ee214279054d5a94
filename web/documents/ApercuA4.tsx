// The A4 preview dialog: header bar, zoom and page bar, the sheet on its stage and
// the bottom bar whose actions report a status while they run.
import { useEffect, useRef, useState } from 'react';
import { dateDuJour } from '../domaine/dates';
import { pagesApercu, pourcentage } from './apercu';
import type { DemandeDocument, Orientation } from './demande-document';
import { FeuilleA4 } from './FeuilleA4';
import { geometriePage, motOrientation } from './geometrie-page';
import { useZoomApercu } from './useZoomApercu';
import './documents.css';

export interface ProprietesApercu extends DemandeDocument {
  onChangerOrientation: (orientation: Orientation) => void;
  onImprimer: () => Promise<void>;
  onTelechargerPdf: () => Promise<void>;
  onPartager?: () => void;
  onFermer: () => void;
}

const ORIENTATIONS: readonly Orientation[] = ['portrait', 'landscape'];

/** Closes on Escape; the key press goes no further. */
function useEchap(fermer: () => void) {
  const courant = useRef(fermer);
  courant.current = fermer;
  useEffect(() => {
    const surTouche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopPropagation();
      courant.current();
    };
    window.addEventListener('keydown', surTouche, true);
    return () => window.removeEventListener('keydown', surTouche, true);
  }, []);
}

export function ApercuA4(p: ProprietesApercu) {
  const { onChangerOrientation, onImprimer, onTelechargerPdf, onPartager, onFermer, ...demande } = p;
  const orientation = demande.orientation ?? 'portrait';
  const mot = motOrientation(orientation);
  const { largeurPx, hauteurPx } = geometriePage(orientation);
  const pages = pagesApercu(demande.lignes.length, orientation);
  const [indexPage, setIndexPage] = useState(0);
  const [pleinEcran, setPleinEcran] = useState(false);
  const [statut, setStatut] = useState('');
  const scene = useRef<HTMLDivElement>(null);
  const feuille = useRef<HTMLDivElement>(null);
  const page = Math.min(indexPage, pages.length - 1);
  const zoom = useZoomApercu(scene, feuille, largeurPx, hauteurPx, [page, pleinEcran, demande.lignes]);
  useEchap(onFermer);

  const { ajuster } = zoom;
  useEffect(() => {
    setIndexPage(0);
    ajuster();
  }, [orientation, demande.titre, ajuster]);

  // One action at a time: a second press while one runs does nothing.
  const occupe = useRef(false);
  const agir = async (texte: string, action: () => Promise<void>) => {
    if (occupe.current) return;
    occupe.current = true;
    setStatut(texte);
    try {
      await action();
    } finally {
      occupe.current = false;
      setStatut('');
    }
  };

  const tranche = pages[page]!;
  return (
    <div className="korval-modal-fond korval-apercu-fond">
      <div className={`korval-apercu${pleinEcran ? ' plein-ecran' : ''}`} role="dialog" aria-modal="true" aria-label={`Aperçu A4 : ${demande.titre}`} data-testid="visualiseur-a4-interne">
        <div className="korval-apercu-barre korval-sans-impression">
          <button type="button" className="korval-btn" data-testid="fermer-apercu" aria-label="Fermer l'aperçu et revenir" onClick={onFermer}>
            Retour
          </button>
          <h2 className="korval-apercu-titre">{demande.titre}</h2>
          <div className="korval-selecteur-orientation compact" role="radiogroup" aria-label="Orientation de l'aperçu">
            {ORIENTATIONS.map((o) => (
              <button key={o} type="button" role="radio" aria-checked={o === orientation} className={`korval-btn${o === orientation ? ' actif' : ''}`} data-testid={`orientation-apercu-${o}`} onClick={() => onChangerOrientation(o)}>
                {motOrientation(o)}
              </button>
            ))}
          </div>
        </div>
        <div className="korval-apercu-barre korval-apercu-zoom korval-sans-impression">
          <button type="button" className="korval-btn" data-testid="doc-zoom-moins" aria-label="Zoom arrière" title="Zoom arrière" onClick={() => zoom.zoomerDe(-1)}>
            −
          </button>
          <span data-testid="doc-zoom-pct" className="korval-apercu-pct">
            {pourcentage(zoom.echelle)}
          </span>
          <button type="button" className="korval-btn" data-testid="doc-zoom-plus" aria-label="Zoom avant" title="Zoom avant" onClick={() => zoom.zoomerDe(1)}>
            +
          </button>
          <button type="button" className={`korval-btn${zoom.ajuste ? ' actif' : ''}`} data-testid="doc-zoom-fit" onClick={zoom.ajuster}>
            Ajuster
          </button>
          <button type="button" className="korval-btn" data-testid="doc-plein-ecran" onClick={() => setPleinEcran((avant) => !avant)}>
            {pleinEcran ? 'Réduire' : 'Plein écran'}
          </button>
          <span className="korval-apercu-pages">
            <button type="button" className="korval-btn" data-testid="doc-page-prec" disabled={page === 0} onClick={() => setIndexPage(page - 1)}>
              Préc.
            </button>
            <span data-testid="doc-page-ind">
              Page {page + 1} / {pages.length}
            </span>
            <button type="button" className="korval-btn" data-testid="doc-page-suiv" disabled={page === pages.length - 1} onClick={() => setIndexPage(page + 1)}>
              Suiv.
            </button>
          </span>
        </div>
        <div className="korval-apercu-scene" ref={scene} tabIndex={0} role="region" aria-label={`Page ${page + 1} de l'aperçu`}>
          <div className="korval-apercu-cadre" style={{ width: zoom.cadre.largeur, height: zoom.cadre.hauteur }}>
            <div ref={feuille} style={{ transform: `scale(${zoom.echelle})`, transformOrigin: '0 0', width: largeurPx }}>
              <FeuilleA4 demande={demande} date={demande.dateDocument || dateDuJour()} debut={tranche.debut} fin={tranche.fin} page={page + 1} pages={pages.length} />
            </div>
          </div>
        </div>
        <div className="korval-apercu-bas korval-sans-impression">
          {statut && (
            <span className="korval-apercu-statut" role="status">
              {statut}
            </span>
          )}
          <button type="button" className="korval-btn" data-testid="apercu-imprimer" disabled={Boolean(statut)} onClick={() => void agir(`Préparation de l'impression A4 ${mot}…`, onImprimer)}>
            Imprimer
          </button>
          <button type="button" className="korval-btn primaire" data-testid="apercu-telecharger-pdf" disabled={Boolean(statut)} onClick={() => void agir(`Génération du PDF A4 ${mot}…`, onTelechargerPdf)}>
            PDF ({mot})
          </button>
          {onPartager && (
            <button type="button" className="korval-btn" data-testid="apercu-partager" onClick={onPartager}>
              Partager
            </button>
          )}
        </div>
      </div>
    </div>
  );
}
