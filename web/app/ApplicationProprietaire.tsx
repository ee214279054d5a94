// The owner's application: the start-up sequence on the local database, then the
// set-up assistant, the lock screen or the main shell.
import { useCallback, useEffect } from 'react';
import { AssistantInstallation } from '../security/AssistantInstallation';
import { EcranConnexion } from '../security/EcranConnexion';
import { RAISON_MANUELLE } from '../security/session';
import { useSurveillanceInactivite } from '../security/useInactivite';
import { CoquilleMinimale } from './Dialogues';
import { CoquilleDifferee, prechargerCoquille } from './CoquilleDifferee';
import { NOM_APPLICATION } from '../domaine/produit';
import { useApparence } from './useApparence';
import type { EtatDisposition } from './useDisposition';
import { useVerrouillageConservant } from './useVerrouillageConservant';
import { useSession } from './useSession';
import { DialogueConflits } from '../wifi/DialogueConflits';
import { useWifiProprietaire } from '../wifi/proprietaire/useWifiProprietaire';

export function ApplicationProprietaire({ disposition }: { disposition: EtatDisposition }) {
  const session = useSession();
  const { etat } = session;
  const apparence = useApparence(disposition.telephone, etat?.compteCourant?.id);
  const enSession = Boolean(etat?.compteCourant && !etat.verrouille);
  // Locking never asks about unsaved changes: they are kept for the account instead.
  const { verrouiller: verrouillerEnConservant, saisies } = useVerrouillageConservant(etat?.compteCourant?.id, session.verrouiller);
  useSurveillanceInactivite(enSession, etat?.compteCourant, verrouillerEnConservant);
  const verrouillerManuellement = useCallback(() => verrouillerEnConservant(RAISON_MANUELLE), [verrouillerEnConservant]);
  const bureau = disposition.disposition === 'bureau';
  const wifi = useWifiProprietaire(etat?.compteCourant?.identifiant, session.rafraichirCompteurs);
  const demarree = etat !== null;
  useEffect(() => {
    if (demarree) prechargerCoquille();
  }, [demarree]);

  if (session.erreurDemarrage) return <p className="korval-chargement korval-erreur">{session.erreurDemarrage}</p>;
  if (!etat) return <p className="korval-chargement">Chargement de {NOM_APPLICATION}...</p>;
  if (etat.comptes.length === 0)
    return (
      <CoquilleMinimale bureau={bureau}>
        <AssistantInstallation onTerminer={session.terminerAssistant} />
      </CoquilleMinimale>
    );
  if (etat.verrouille || !etat.compteCourant)
    return (
      <CoquilleMinimale bureau={bureau}>
        <EcranConnexion
          comptes={etat.comptes}
          raisonVerrouillage={etat.raison}
          onConnecte={session.ouvrirSession}
          relireComptes={session.rechargerComptes}
        />
      </CoquilleMinimale>
    );
  return (
    <>
      <CoquilleDifferee
        compte={etat.compteCourant}
        structure={etat.structure}
        compteurs={etat.compteurs}
        disposition={disposition}
        apparence={apparence}
        verrouiller={verrouillerManuellement}
        rafraichirCompteurs={session.rafraichirCompteurs}
        changerStructure={session.changerStructure}
        comptes={etat.comptes}
        rechargerComptes={session.rechargerComptes}
        changerInvitations={session.changerInvitations}
        wifi={wifi}
        saisies={saisies}
      />
      <DialogueConflits conflits={wifi.conflits} resoudre={wifi.resoudreConflit} reporter={wifi.reporterConflits} devise={etat.structure.devise} />
    </>
  );
}
