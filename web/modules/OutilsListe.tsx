// The list tools: orientation of list documents, A4 preview and blank form, with the
// places of the CSV and alignment tools. On phones they sit in a drawer that
// choosing a tool closes.
import type { MouseEvent, ReactNode } from 'react';
import { Icone } from '../composants/Icone';
import { SelecteurOrientation } from '../documents/SelecteurOrientation';
import type { DefinitionModule } from '../domaine/types';
import type { DocumentsModule } from './useDocumentsModule';

interface Props {
  module: DefinitionModule;
  documents: DocumentsModule;
  /** Whether any record is displayed. */
  affichees: boolean;
  ouvrirApercu: () => void;
  telephone: boolean;
  ouverts: boolean;
  basculer: (ouverts: boolean) => void;
  /** CSV import and export. */
  csv?: ReactNode;
  /** The alignment mode's button. */
  alignement?: ReactNode;
}

export function OutilsListe(p: Props) {
  const { module, documents } = p;
  const fermerApresChoix = (e: MouseEvent<HTMLDivElement>) => {
    if (p.telephone && (e.target as HTMLElement).closest('button')) p.basculer(false);
  };
  const outils = (
    <div className="korval-outils-liste korval-sans-impression" data-testid={`outils-${module.id}`} onClick={fermerApresChoix}>
      {p.csv}
      <SelecteurOrientation valeur={documents.orientationListe} typeDocument="liste" onChange={(o) => documents.changerOrientation('liste', o)} compact testIdPrefix="orientation-liste" />
      {p.alignement}
      <button type="button" className="korval-btn" data-testid={`apercu-${module.id}`} disabled={!p.affichees} onClick={p.ouvrirApercu}>
        <Icone nom="apercu" taille={18} />
        Aperçu
      </button>
      <button type="button" className="korval-btn" data-testid={`fiche-vierge-${module.id}`} disabled={documents.occupe} onClick={documents.ficheVierge}>
        <Icone nom="document" taille={18} />
        Fiche vierge
      </button>
    </div>
  );
  if (!p.telephone) return outils;
  return (
    <div className="korval-outils-tiroir">
      <button type="button" className="korval-btn" data-testid="btn-outils-mobile" aria-expanded={p.ouverts} onClick={() => p.basculer(!p.ouverts)}>
        Outils {p.ouverts ? '▴' : '▾'}
      </button>
      {p.ouverts && outils}
    </div>
  );
}
