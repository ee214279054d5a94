// On the dashboard: the form edits kept when the session locked or the window
// went away, offered back to the account that made them.
import { moduleParId } from '../domaine/catalogue';
import type { SaisieConservee } from '../modules/saisie-conservee';

interface Props {
  saisie: SaisieConservee;
  reprendre: () => void;
  abandonner: () => void;
}

export function OffreReprise({ saisie, reprendre, abandonner }: Props) {
  const module = moduleParId(saisie.moduleId);
  const vue = `${saisie.idEdite === null ? 'Nouveau' : 'Modifier'} · ${module?.objetCentral ?? ''}`;
  return (
    <div className="korval-banniere korval-offre-reprise" role="status" data-testid="offre-reprise-saisie">
      <span>
        Saisie non enregistrée conservée : {vue} ({module?.nom ?? saisie.moduleId}
        {saisie.formation ? ', mode formation' : ''}).
      </span>
      <span className="korval-offre-reprise-actions">
        <button type="button" className="korval-btn primaire" data-testid="btn-reprendre-saisie" onClick={reprendre}>
          Reprendre la saisie
        </button>
        <button type="button" className="korval-btn" data-testid="btn-abandonner-reprise" onClick={abandonner}>
          Abandonner
        </button>
      </span>
    </div>
  );
}
