// The module view's dialogs: unsaved changes in the form, delete confirmation,
// and the choice a CSV import asks for.
import { Icone } from '../composants/Icone';
import { CadreDialogue } from '../composants/CadreDialogue';
import { bilanPlan, type PlanImport } from './csv-plan';

export function DialogueSaisieNonEnregistree(props: { continuer: () => void; abandonner: () => void; enregistrer: () => void }) {
  return (
    <CadreDialogue libelle="Modifications non enregistrées" testid="modal-protection-saisie" annuler={props.continuer}>
      <h2>Modifications non enregistrées</h2>
      <p>Vous avez commencé à renseigner ce formulaire. Souhaitez-vous enregistrer avant de quitter ou abandonner vos modifications ?</p>
      <div className="korval-actions">
        <button type="button" className="korval-btn" data-testid="btn-continuer-saisie" data-korval-bouton-sur onClick={props.continuer}>
          Continuer la saisie
        </button>
        <button type="button" className="korval-btn destructif" data-testid="btn-abandonner-saisie" onClick={props.abandonner}>
          Abandonner
        </button>
        <button type="button" className="korval-btn primaire" data-testid="btn-enregistrer-quitter" onClick={props.enregistrer}>
          Enregistrer
        </button>
      </div>
    </CadreDialogue>
  );
}

export function DialogueSuppression(props: { designation: string; references?: string | null; annuler: () => void; confirmer: () => void }) {
  return (
    <CadreDialogue libelle="Confirmer la suppression" annuler={props.annuler}>
      <h2>Confirmer la suppression</h2>
      <p>
        Voulez-vous supprimer définitivement <strong>{props.designation}</strong> ? Cette opération est enregistrée dans le journal
        d'audit SHA-256.
      </p>
      {props.references && (
        <p className="korval-avertissement" data-testid="references-suppression">
          {props.references}
        </p>
      )}
      <div className="korval-actions">
        <button type="button" className="korval-btn" data-korval-bouton-sur onClick={props.annuler}>
          Annuler
        </button>
        <button type="button" className="korval-btn destructif" data-testid="confirmer-suppression" onClick={props.confirmer}>
          <Icone nom="corbeille" />
          Confirmer la suppression
        </button>
      </div>
    </CadreDialogue>
  );
}

type CasImport = 'differentes' | 'nouvelles' | 'rien';

const CONSIGNES: Record<CasImport, { texte: string; bouton: string }> = {
  differentes: {
    texte: 'Les lignes identiques ne seront pas ajoutées une seconde fois. Mettre à jour les fiches différentes avec les valeurs du fichier, ou les laisser telles quelles ?',
    bouton: 'Mettre à jour les différentes',
  },
  nouvelles: { texte: 'Les lignes identiques ne seront pas ajoutées une seconde fois.', bouton: 'Importer les nouvelles' },
  rien: { texte: 'Rien à importer : chaque ligne du fichier est déjà enregistrée.', bouton: 'Fermer' },
};

const casImport = (plan: PlanImport): CasImport =>
  plan.differentes.length > 0 ? 'differentes' : plan.nouvelles.length > 0 ? 'nouvelles' : 'rien';

/** What an import's lines would do; asks what to do with the different ones, if any. */
export function DialogueImport(props: { plan: PlanImport; confirmer: (mettreAJour: boolean) => void; annuler: () => void }) {
  const cas = casImport(props.plan);
  const { texte, bouton } = CONSIGNES[cas];
  return (
    <CadreDialogue libelle="Importer le fichier CSV" annuler={props.annuler}>
      <h2>Importer le fichier CSV</h2>
      <p>
        <strong>{bilanPlan(props.plan)}</strong>
      </p>
      <p>{texte}</p>
      <div className="korval-actions">
        {cas !== 'rien' && (
          <button type="button" className="korval-btn" data-korval-bouton-sur onClick={props.annuler}>
            Annuler
          </button>
        )}
        {cas === 'differentes' && (
          <button type="button" className="korval-btn" onClick={() => props.confirmer(false)}>
            Ignorer les différentes
          </button>
        )}
        <button type="button" className="korval-btn primaire" onClick={() => props.confirmer(cas === 'differentes')}>
          {bouton}
        </button>
      </div>
    </CadreDialogue>
  );
}
