// The main shell: header, side bar, drawers, bars and the current screen.
import { useCallback, useMemo, useState, type ReactNode } from 'react';
import { EcranFormation } from '../training/EcranFormation';
import type { CompteursModules } from '../db/compteurs';
import type { Structure } from '../documents/identite';
import { moduleParId } from '../domaine/catalogue';
import type { ConservationSaisie, SaisieConservee, SaisiesCompte } from '../modules/saisie-conservee';
import { EcranSuiviLoyers } from '../modules/EcranSuiviLoyers';
import { VueModule } from '../modules/VueModule';
import type { Compte } from '../security/compte';
import { droitsDuRole } from '../security/droits';
import type { AccesCollaborateur } from '../wifi/collaborateur/types';
import type { WifiProprietaire } from '../wifi/proprietaire/useWifiProprietaire';
import { EcranEquipe } from './ecrans/EcranEquipe';
import type { Invitation } from '../security/invitations';
import { BarreBas, BarreContextuelle } from './Barres';
import { BarreLaterale } from './BarreLaterale';
import { Coquille, type ContexteCoquille } from './contexte';
import { BanniereFormation, DialogueProtection } from './Dialogues';
import { ECRANS } from './ecrans';
import { Accueil } from './ecrans/Accueil';
import { Aide } from './ecrans/Aide';
import { APropos } from './ecrans/APropos';
import { EcranAVenir } from './ecrans/EcranAVenir';
import { Journal } from './ecrans/Journal';
import { Parametres } from './ecrans/Parametres';
import { EnTete } from './EnTete';
import { OffreReprise } from './OffreReprise';
import { LimiteErreurEcran } from './LimiteErreurEcran';
import { TiroirModules, TiroirPlus } from './Tiroirs';
import type { Apparence } from './useApparence';
import type { EtatDisposition } from './useDisposition';
import { useModeFormation } from './useModeFormation';
import { useHauteurHaut } from './useHauteurHaut';
import { useNavigation } from './useNavigation';
import { useHistoriqueNavigateur } from './useHistoriqueNavigateur';
import { useRetour } from './useRetour';

interface Props {
  compte: Compte;
  structure: Structure;
  compteurs: CompteursModules | null;
  disposition: EtatDisposition;
  apparence: Apparence;
  verrouiller: () => void;
  rafraichirCompteurs: () => Promise<void>;
  changerStructure: (structure: Structure) => void;
  comptes: Compte[];
  rechargerComptes: () => Promise<Compte[]>;
  changerInvitations: (invitations: Invitation[]) => void;
  /** In a collaborator's browser: the received tables and the way changes are sent. */
  collaborateur?: AccesCollaborateur;
  /** Shown above the header (the collaborator's status bar). */
  banniere?: ReactNode;
  /** On the owner's device: Wi-Fi sharing, run on every screen. */
  wifi?: WifiProprietaire;
  /** Form edits kept across a lock, those of this account offered back. */
  saisies?: SaisiesCompte | undefined;
}

export function CoquillePrincipale(props: Props) {
  const droits = useMemo(() => droitsDuRole(props.compte.role), [props.compte.role]);
  const { rafraichirCompteurs } = props;
  const surAccueil = useCallback(() => void rafraichirCompteurs(), [rafraichirCompteurs]);
  const modeCollaborateur = props.collaborateur !== undefined;
  const navigation = useNavigation({ droits, modeCollaborateur, surAccueil });
  useRetour(navigation);
  const { historique, courant, modeVue } = navigation.etat;
  useHistoriqueNavigateur(historique.length + (courant.ecran === 'module' && modeVue !== 'liste' ? 1 : 0));
  const [barreRepliee, setBarreRepliee] = useState(false);
  const modeFormation = useModeFormation(navigation);
  const formation = modeFormation.actif;
  const conservation = useReprise(props.saisies, (saisie) =>
    saisie.formation ? modeFormation.entrainerSur(saisie.moduleId) : navigation.ouvrirModule(saisie.moduleId),
  );

  const contexte: ContexteCoquille = {
    compte: props.compte,
    droits,
    structure: props.structure,
    modeCollaborateur,
    disposition: props.disposition,
    apparence: props.apparence,
    navigation,
    verrouiller: () => {
      navigation.fermerTiroirs();
      props.verrouiller();
    },
  };
  const { etat } = navigation;
  // A failed screen keeps no form: the way back must not ask about unsaved changes.
  const oublierSaisie = () => {
    navigation.signalerModification(false);
    navigation.signalerMode('liste');
  };
  const ecran = ECRANS[etat.courant.ecran];
  const haut = useHauteurHaut<HTMLDivElement>();
  const telephone = props.disposition.telephone;
  const barreBasVisible = telephone && ecran.barreBas && (etat.courant.ecran !== 'module' || etat.modeVue === 'liste');

  return (
    <Coquille.Provider value={contexte}>
      <div className={`korval-app korval-disposition-${props.disposition.disposition}`}>
        <div className="korval-haut" ref={haut}>
          {props.banniere}
          {formation && <BanniereFormation quitter={modeFormation.quitter} />}
          <EnTete barreLaterale={{ repliee: barreRepliee, basculer: () => setBarreRepliee((r) => !r) }} />
        </div>
        <div className="korval-corps">
          {!telephone && !(props.disposition.disposition === 'bureau' && barreRepliee) && <BarreLaterale />}
          <main className="korval-principal">
            {ecran.barreContexte && <BarreContextuelle />}
            {etat.courant.ecran === 'accueil' && props.saisies?.conservee && (
              <div className="korval-ecran">
                <OffreReprise saisie={props.saisies.conservee} reprendre={conservation.reprendre} abandonner={props.saisies.oublier} />
              </div>
            )}
            <LimiteErreurEcran
              key={`${etat.courant.ecran}-${etat.courant.moduleId}`}
              revenirAccueil={() => navigation.allerA('accueil', true)}
              surErreur={oublierSaisie}
            >
              {ecranCourant()}
            </LimiteErreurEcran>
          </main>
        </div>
        {barreBasVisible && <BarreBas />}
        {etat.tiroirModules && <TiroirModules />}
        {etat.tiroirPlus && <TiroirPlus />}
        {etat.protectionOuverte && <DialogueProtection />}
      </div>
    </Coquille.Provider>
  );

  // A plain call, not a component: the screen keeps its state across renders.
  function ecranCourant() {
    switch (etat.courant.ecran) {
      case 'accueil':
        return (
          <Accueil
            compteurs={props.compteurs}
            rafraichir={rafraichirCompteurs}
            formation={formation}
            {...(props.collaborateur && !formation ? { recues: props.collaborateur.tables } : {})}
          />
        );
      case 'parametres':
        return <Parametres changerStructure={props.changerStructure} rafraichirCompteurs={rafraichirCompteurs} />;
      case 'equipe':
        return (
          <EcranEquipe
            comptes={props.comptes}
            rechargerComptes={props.rechargerComptes}
            changerInvitations={props.changerInvitations}
            {...(props.wifi ? { partage: props.wifi } : {})}
          />
        );
      case 'journal':
        return <Journal />;
      case 'suivi':
        return (
          <EcranSuiviLoyers
            structure={props.structure}
            identifiant={props.compte.identifiant}
            droits={droits}
            formation={formation}
            ouvrirModule={navigation.ouvrirModule}
            {...(props.collaborateur && !formation ? { recues: props.collaborateur.tables } : {})}
          />
        );
      case 'aide':
        return <Aide />;
      case 'apropos':
        return <APropos />;
      case 'module': {
        const module = moduleParId(etat.courant.moduleId)!;
        return (
          <VueModule
            key={`${module.id}-${formation}`}
            module={module}
            identifiant={props.compte.identifiant}
            droits={droits}
            structure={props.structure}
            formation={formation}
            telephone={telephone}
            signalerModification={navigation.signalerModification}
            signalerMode={navigation.signalerMode}
            donneesModifiees={surAccueil}
            entrainer={() => modeFormation.entrainerSur(module.id)}
            intention={etat.intention}
            intentionTraitee={navigation.intentionTraitee}
            {...(props.collaborateur ? { collaborateur: props.collaborateur } : {})}
            {...(conservation.vue ? { conservation: conservation.vue } : {})}
          />
        );
      }
      case 'formation':
        return <EcranFormation apprenant={props.compte.nom_complet} entrainerSur={modeFormation.entrainerSur} />;
      default:
        return <EcranAVenir ecran={etat.courant.ecran} />;
    }
  }
}

/** Reopening kept edits: the offer's button opens their module, whose view takes them once. */
function useReprise(saisies: SaisiesCompte | undefined, ouvrir: (saisie: SaisieConservee) => void) {
  const [reprise, setReprise] = useState<SaisieConservee | null>(null);
  const repriseFaite = useCallback(() => setReprise(null), []);
  const suivre = saisies?.suivre;
  const vue = useMemo<ConservationSaisie | null>(() => (suivre ? { suivre, reprise, repriseFaite } : null), [suivre, reprise, repriseFaite]);
  const reprendre = () => {
    const saisie = saisies?.conservee;
    if (!saisie) return;
    saisies.oublier();
    setReprise(saisie);
    ouvrir(saisie);
  };
  return { vue, reprendre };
}
