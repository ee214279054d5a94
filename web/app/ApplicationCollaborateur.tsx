// A collaborator's browser: the join screen, then the main shell on the tables
// received from the owner's host. The local database is never opened here.
import { useCallback, useEffect, useMemo } from 'react';
import { compterFichesRecues } from '../wifi/collaborateur/compteurs-recus';
import { BanniereWifi, MESSAGE_DECONNEXION } from '../wifi/collaborateur/BanniereWifi';
import { EcranRejoindre } from '../wifi/collaborateur/EcranRejoindre';
import type { ModeDetecte } from '../wifi/collaborateur/detection';
import { useCollaborateur } from '../wifi/collaborateur/useCollaborateur';
import { DialogueConflits } from '../wifi/DialogueConflits';
import { DELAI_SESSION_WIFI, RAISON_WIFI_ARRIERE_PLAN, RAISON_WIFI_INACTIVITE } from '../security/session';
import { useSurveillanceInactivite } from '../security/useInactivite';
import { nouvelUuid } from '../security/uuid';
import { CoquilleMinimale } from './Dialogues';
import { CoquilleDifferee, prechargerCoquille } from './CoquilleDifferee';
import { retenirIcones } from '../composants/Icone';
import { NOM_APPLICATION } from '../domaine/produit';
import { useApparence } from './useApparence';
import { useVerrouillageConservant } from './useVerrouillageConservant';
import type { EtatDisposition } from './useDisposition';

const OPTIONS_INACTIVITE = { delai: DELAI_SESSION_WIFI, raisonInactivite: RAISON_WIFI_INACTIVITE, raisonArrierePlan: RAISON_WIFI_ARRIERE_PLAN };
const rien = () => undefined;
const rienAsync = async () => undefined;
const aucunCompte = async () => [];

export function ApplicationCollaborateur({ mode, disposition }: { mode: ModeDetecte; disposition: EtatDisposition }) {
  const collaborateur = useCollaborateur(nouvelUuid);
  const { etat, deconnecter, envoyerMutation } = collaborateur;
  const apparence = useApparence(disposition.telephone, etat.compte?.id);
  // An ended session keeps the open form's edits for the same account's next sign-in.
  const { verrouiller: deconnecterEnConservant, saisies } = useVerrouillageConservant(etat.compte?.id, deconnecter);
  useSurveillanceInactivite(etat.compte !== null, etat.compte, deconnecterEnConservant, OPTIONS_INACTIVITE);
  const verrouiller = useCallback(() => deconnecterEnConservant(MESSAGE_DECONNEXION), [deconnecterEnConservant]);
  const compteurs = useMemo(() => compterFichesRecues(etat.tables), [etat.tables]);
  const acces = useMemo(() => ({ tables: etat.tables, envoyer: envoyerMutation }), [etat.tables, envoyerMutation]);
  const bureau = disposition.disposition === 'bureau';
  useEffect(() => {
    void retenirIcones();
    prechargerCoquille();
  }, []);

  if (!etat.charge) return <p className="korval-chargement">Chargement de {NOM_APPLICATION}...</p>;
  if (!etat.compte)
    return (
      <CoquilleMinimale bureau={bureau}>
        <EcranRejoindre invite={mode.invite} structureNom={mode.structureNom} message={etat.message} ouvrir={collaborateur.ouvrir} />
      </CoquilleMinimale>
    );
  return (
    <>
      <CoquilleDifferee
        compte={etat.compte}
        structure={etat.structure}
        compteurs={compteurs}
        disposition={disposition}
        apparence={apparence}
        verrouiller={verrouiller}
        rafraichirCompteurs={rienAsync}
        changerStructure={rien}
        comptes={[etat.compte]}
        rechargerComptes={aucunCompte}
        changerInvitations={rien}
        collaborateur={acces}
        banniere={<BanniereWifi collaborateur={collaborateur} />}
        saisies={saisies}
      />
      <DialogueConflits conflits={etat.conflits} resoudre={collaborateur.resoudreConflit} reporter={collaborateur.reporterConflits} devise={etat.structure.devise} />
    </>
  );
}
