// "Quitter sans enregistrer ?": asked when the desktop window is closed while a
// form holds unsaved edits. It lives in its own root, above whatever screen is
// shown, since the request can come at any moment.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { CadreDialogue } from '../composants/CadreDialogue';
import { invoke } from '../plateforme/pont';
import './fermeture.css';

const raison = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

function DialogueFermeture({ fermer }: { fermer: () => void }) {
  const [occupe, setOccupe] = useState(false);
  const [erreur, setErreur] = useState('');
  const quitter = async () => {
    setOccupe(true);
    try {
      await invoke('fermer_fenetre', {});
    } catch (e) {
      setErreur(`Fermeture de la fenêtre impossible : ${raison(e)}`);
      setOccupe(false);
    }
  };
  return (
    <CadreDialogue libelle="Quitter sans enregistrer ?" testid="modal-fermeture" classe="korval-modal-fermeture" annuler={fermer}>
      <h2>Quitter sans enregistrer ?</h2>
      <p>Le formulaire ouvert contient des modifications non enregistrées. Elles vous seront proposées à la prochaine ouverture.</p>
      {erreur && (
        <p className="korval-erreur" role="alert">
          {erreur}
        </p>
      )}
      <div className="korval-actions">
        <button type="button" className="korval-btn" data-testid="btn-annuler-fermeture" data-korval-bouton-sur onClick={fermer}>
          Annuler
        </button>
        <button type="button" className="korval-btn destructif" data-testid="btn-quitter-sans-enregistrer" disabled={occupe} aria-busy={occupe} onClick={() => void quitter()}>
          Quitter sans enregistrer
        </button>
      </div>
    </CadreDialogue>
  );
}

let ouvert = false;

/** Shows the question once, however many times the window's close button is pressed. */
export function demanderFermeture(): void {
  if (ouvert) return;
  ouvert = true;
  const hote = document.createElement('div');
  document.body.append(hote);
  const racine = createRoot(hote);
  const fermer = () => {
    racine.unmount();
    hote.remove();
    ouvert = false;
  };
  racine.render(<DialogueFermeture fermer={fermer} />);
}
