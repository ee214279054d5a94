// The title dialog: the certificate or diploma on screen and its PDF download.
import { useState } from 'react';
import { CadreDialogue } from '../composants/CadreDialogue';
import { RenduTitre } from './RenduTitre';
import { titreDialogue, type DemandeTitre } from './titres';

interface Props {
  demande: DemandeTitre;
  fermer: () => void;
  telecharger: () => Promise<void>;
}

export function DialogueTitre({ demande, fermer, telecharger }: Props) {
  const [occupe, setOccupe] = useState(false);
  const lancer = async () => {
    setOccupe(true);
    try {
      await telecharger();
    } finally {
      setOccupe(false);
    }
  };
  return (
    <CadreDialogue libelle="Titre officiel KORVAL" classe="korval-modal-titre" annuler={fermer}>
      <header className="korval-modal-titre-entete">
        <h2>{titreDialogue(demande)}</h2>
        <button type="button" className="korval-btn" onClick={fermer}>
          Fermer
        </button>
      </header>
      <RenduTitre demande={demande} />
      <div className="korval-actions">
        <button type="button" className="korval-btn primaire" data-testid="telecharger-titre-pdf" disabled={occupe} aria-busy={occupe} onClick={() => void lancer()}>
          {occupe ? 'Génération du PDF…' : 'Télécharger en PDF officiel'}
        </button>
      </div>
    </CadreDialogue>
  );
}
