// "Relancer tous les retards": one button per late lease, to send one by one
// (a browser opens one window per click, never several at once).
import { useState } from 'react';
import { CadreDialogue } from '../composants/CadreDialogue';
import { formaterMontant } from '../domaine/montants';
import type { LigneSuivi } from '../domaine/grand-livre';

interface Props {
  lignes: readonly LigneSuivi[];
  devise: string;
  relancer: (ligne: LigneSuivi) => Promise<void>;
  fermer: () => void;
}

export function DialogueRelances({ lignes, devise, relancer, fermer }: Props) {
  const [envoyees, setEnvoyees] = useState<ReadonlySet<string>>(new Set());
  return (
    <CadreDialogue libelle="Relancer tous les retards" testid="dialogue-relances" annuler={fermer}>
      <h3>Relancer tous les retards</h3>
      <p className="korval-discret">Chaque bouton ouvre WhatsApp pour un locataire : envoyez les messages un par un.</p>
      <ul className="korval-liste-relances">
        {lignes.map((ligne) => (
          <li key={ligne.codeBail}>
            <span>
              <strong>{ligne.locataire || ligne.codeBail}</strong> · {formaterMontant(ligne.solde, devise)}
            </span>
            <button
              type="button"
              className="korval-btn"
              data-testid={`relance-lien-${ligne.codeBail}`}
              onClick={() => void relancer(ligne).then(() => setEnvoyees((avant) => new Set(avant).add(ligne.codeBail)))}
            >
              {envoyees.has(ligne.codeBail) ? 'Ouvert ✓' : 'Envoyer'}
            </button>
          </li>
        ))}
      </ul>
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={fermer}>
          Fermer
        </button>
      </div>
    </CadreDialogue>
  );
}
