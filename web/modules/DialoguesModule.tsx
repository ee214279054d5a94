// The module view's dialogs: unsaved changes in the form, and delete confirmation.
import { Icone } from '../app/Icone';

export function DialogueSaisieNonEnregistree(props: { continuer: () => void; abandonner: () => void; enregistrer: () => void }) {
  return (
    <div className="korval-modal-fond">
      <div className="korval-modal" role="dialog" aria-modal="true" aria-label="Modifications non enregistrées" data-testid="modal-protection-saisie">
        <h2>Modifications non enregistrées</h2>
        <p>Vous avez commencé à renseigner ce formulaire. Souhaitez-vous enregistrer avant de quitter ou abandonner vos modifications ?</p>
        <div className="korval-actions">
          <button type="button" className="korval-btn" data-testid="btn-continuer-saisie" onClick={props.continuer}>
            Continuer la saisie
          </button>
          <button type="button" className="korval-btn destructif" data-testid="btn-abandonner-saisie" onClick={props.abandonner}>
            Abandonner
          </button>
          <button type="button" className="korval-btn primaire" data-testid="btn-enregistrer-quitter" onClick={props.enregistrer}>
            Enregistrer
          </button>
        </div>
      </div>
    </div>
  );
}

export function DialogueSuppression(props: { designation: string; annuler: () => void; confirmer: () => void }) {
  return (
    <div className="korval-modal-fond">
      <div className="korval-modal" role="dialog" aria-modal="true" aria-label="Confirmer la suppression">
        <h2>Confirmer la suppression</h2>
        <p>
          Voulez-vous supprimer définitivement <strong>{props.designation}</strong> ? Cette opération est enregistrée dans le journal
          d'audit SHA-256.
        </p>
        <div className="korval-actions">
          <button type="button" className="korval-btn" onClick={props.annuler}>
            Annuler
          </button>
          <button type="button" className="korval-btn destructif" data-testid="confirmer-suppression" onClick={props.confirmer}>
            <Icone nom="corbeille" />
            Confirmer la suppression
          </button>
        </div>
      </div>
    </div>
  );
}
