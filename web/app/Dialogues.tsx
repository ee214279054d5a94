// Dialogs and banners held by the shell.
import { useCoquille } from './contexte';
import { CadreDialogue } from '../composants/CadreDialogue';
import { Icone } from '../composants/Icone';
import { LimiteErreurEcran } from './LimiteErreurEcran';
import { NOM_APPLICATION } from '../domaine/produit';

export function DialogueProtection() {
  const { navigation } = useCoquille();
  return (
    <CadreDialogue libelle="Quitter le formulaire en cours" testid="modal-protection-nav" annuler={navigation.continuerSaisie}>
      <h2>Modifications non enregistrées</h2>
      <p>
        Un formulaire en cours comporte des modifications non enregistrées. Voulez-vous rester sur ce formulaire ou
        quitter sans enregistrer ?
      </p>
      <div className="korval-actions">
        <button type="button" className="korval-btn primaire" data-korval-bouton-sur onClick={navigation.continuerSaisie}>
          Continuer la saisie
        </button>
        <button type="button" className="korval-btn destructif" onClick={navigation.quitterSansEnregistrer}>
          Quitter sans enregistrer
        </button>
      </div>
    </CadreDialogue>
  );
}

export function BanniereFormation({ quitter }: { quitter: () => void }) {
  return (
    <div className="korval-banniere-formation" role="status">
      <Icone nom="formation" />
      <span>Mode formation — Données fictives isolées</span>
      <button type="button" className="korval-btn" onClick={quitter}>
        Revenir au mode opérationnel
      </button>
    </div>
  );
}

/** The header alone around the screens shown before a session: set-up and login. */
export function CoquilleMinimale({ bureau, children }: { bureau: boolean; children: React.ReactNode }) {
  return (
    <div className="korval-app korval-coquille-minimale">
      <header className="korval-entete">
        <img className="korval-entete-logo" src="./favicon.svg" alt="" data-testid="logo-app-hdr" />
        {bureau && <img className="korval-entete-editeur" src="./medias/logos/logo-domaris-hdr.svg" alt="" />}
        <h1 className="korval-entete-titre" data-testid="titre-app-header">
          {NOM_APPLICATION}
        </h1>
      </header>
      <main className="korval-page-centree">
        <LimiteErreurEcran>{children}</LimiteErreurEcran>
      </main>
    </div>
  );
}
