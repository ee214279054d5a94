// Keeps a screen's failure inside that screen: instead of React unmounting the
// whole page (a blank window the user cannot leave), the screen is replaced by a
// French banner with a way to try again or to go back to the dashboard.
import { Component, type ErrorInfo, type ReactNode } from 'react';
import { texteAbrege } from '../domaine/valeurs-fiche';

interface Props {
  children: ReactNode;
  /** Leaves the screen for the dashboard; without it only "Réessayer" is offered. */
  revenirAccueil?: () => void;
  /** Told when the screen failed (the shell forgets the screen's unsaved form). */
  surErreur?: () => void;
}

interface Etat {
  erreur: unknown;
  enErreur: boolean;
}

const LONGUEUR_MESSAGE = 300;

/** "Cet écran a rencontré une erreur : <message>", whatever was thrown. */
export function messageErreurEcran(erreur: unknown): string {
  const message = erreur instanceof Error ? erreur.message : erreur;
  return `Cet écran a rencontré une erreur : ${texteAbrege(message, LONGUEUR_MESSAGE) || 'erreur inconnue'}`;
}

export class LimiteErreurEcran extends Component<Props, Etat> {
  state: Etat = { erreur: null, enErreur: false };

  static getDerivedStateFromError(erreur: unknown): Etat {
    return { erreur, enErreur: true };
  }

  componentDidCatch(_erreur: unknown, _info: ErrorInfo): void {
    this.props.surErreur?.();
  }

  private reessayer = () => this.setState({ erreur: null, enErreur: false });

  private revenir = () => {
    this.reessayer();
    this.props.revenirAccueil?.();
  };

  render() {
    if (!this.state.enErreur) return this.props.children;
    return (
      <section className="korval-ecran">
        <div className="korval-banniere korval-banniere-erreur" role="alert" data-testid="erreur-ecran">
          <span>{messageErreurEcran(this.state.erreur)}</span>
          <div className="korval-actions">
            <button type="button" className="korval-btn" onClick={this.reessayer}>
              Réessayer
            </button>
            {this.props.revenirAccueil && (
              <button type="button" className="korval-btn primaire" onClick={this.revenir}>
                Retour au tableau de bord
              </button>
            )}
          </div>
        </div>
      </section>
    );
  }
}
