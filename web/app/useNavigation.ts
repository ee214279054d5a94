// The main shell's navigation: current screen and module, history, drawers, the
// module view's mode and dirty flag, and the unsaved-changes guard.
import { useCallback, useRef, useState } from 'react';
import type { IdModule } from '../domaine/types';
import type { IntentionModule } from '../modules/intention-module';
import type { ModeVue } from '../modules/VueModule';
import type { Droits } from '../security/droits';
import { ecranPermis, type Ecran, type Emplacement } from './ecrans';
import { pousserHistorique, retourHistorique } from './historique';

export interface EtatNavigation {
  courant: Emplacement & { moduleId: IdModule };
  historique: Emplacement[];
  tiroirModules: boolean;
  tiroirPlus: boolean;
  formulaireModifie: boolean;
  modeVue: ModeVue;
  protectionOuverte: boolean;
  /** What the module just opened is asked to do, until its view takes it. */
  intention: IntentionModule | null;
}

const ETAT_INITIAL: EtatNavigation = {
  courant: { ecran: 'accueil', moduleId: 'module1' },
  historique: [],
  tiroirModules: false,
  tiroirPlus: false,
  formulaireModifie: false,
  modeVue: 'liste',
  protectionOuverte: false,
  intention: null,
};

export interface Navigation {
  etat: EtatNavigation;
  allerA: (ecran: Ecran, reinitialiser?: boolean) => void;
  ouvrirModule: (moduleId: IdModule, intention?: IntentionModule) => void;
  /** The module view took the intention it was opened with. */
  intentionTraitee: () => void;
  revenir: () => void;
  /** Runs an action that leaves the current form, after the unsaved-changes dialog when it holds changes. */
  garder: (action: () => void) => void;
  basculerTiroir: (tiroir: 'modules' | 'plus') => void;
  fermerTiroirs: () => void;
  continuerSaisie: () => void;
  quitterSansEnregistrer: () => void;
  signalerModification: (modifie: boolean) => void;
  signalerMode: (mode: ModeVue) => void;
}

interface Contexte {
  droits: Droits;
  modeCollaborateur: boolean;
  /** Called after arriving on the dashboard (the counts are refreshed there). */
  surAccueil: () => void;
}

export function useNavigation({ droits, modeCollaborateur, surAccueil }: Contexte): Navigation {
  const [etat, setEtat] = useState(ETAT_INITIAL);
  const actionEnAttente = useRef<(() => void) | null>(null);
  const etatCourant = useRef(etat);
  etatCourant.current = etat;

  const arriver = useCallback(
    (cible: Emplacement, historique: (avant: EtatNavigation) => Emplacement[], intention: IntentionModule | null = null) => {
      setEtat((avant) => ({
        ...avant,
        intention,
        historique: historique(avant),
        courant: { ecran: cible.ecran, moduleId: cible.moduleId ?? avant.courant.moduleId },
        formulaireModifie: false,
        modeVue: 'liste',
        tiroirModules: false,
        tiroirPlus: false,
      }));
      window.scrollTo?.(0, 0);
      if (cible.ecran === 'accueil') surAccueil();
    },
    [surAccueil],
  );

  // Leaving a module whose form holds unsaved changes asks first.
  const garder = useCallback((action: () => void) => {
    const { courant, formulaireModifie } = etatCourant.current;
    if (courant.ecran === 'module' && formulaireModifie) {
      actionEnAttente.current = action;
      setEtat((avant) => ({ ...avant, tiroirModules: false, tiroirPlus: false, protectionOuverte: true }));
    } else {
      action();
    }
  }, []);

  const allerA = useCallback(
    (ecran: Ecran, reinitialiser = false) => {
      if (!ecranPermis(ecran, droits, modeCollaborateur)) return;
      garder(() =>
        arriver({ ecran }, (avant) =>
          reinitialiser || ecran === 'accueil' ? [] : pousserHistorique(avant.historique, avant.courant, { ecran }),
        ),
      );
    },
    [arriver, droits, garder, modeCollaborateur],
  );

  const ouvrirModule = useCallback(
    (moduleId: IdModule, intention?: IntentionModule) => {
      const cible: Emplacement = { ecran: 'module', moduleId };
      garder(() => arriver(cible, (avant) => pousserHistorique(avant.historique, avant.courant, cible), intention ?? null));
    },
    [arriver, garder],
  );

  const intentionTraitee = useCallback(() => setEtat((avant) => (avant.intention ? { ...avant, intention: null } : avant)), []);

  const revenir = useCallback(() => {
    const { historique, cible } = retourHistorique(etatCourant.current.historique, etatCourant.current.courant);
    if (cible) arriver(cible, () => historique);
  }, [arriver]);

  const basculerTiroir = useCallback((tiroir: 'modules' | 'plus') => {
    setEtat((avant) =>
      tiroir === 'modules'
        ? { ...avant, tiroirModules: !avant.tiroirModules, tiroirPlus: false }
        : { ...avant, tiroirPlus: !avant.tiroirPlus, tiroirModules: false },
    );
  }, []);

  const fermerTiroirs = useCallback(() => setEtat((avant) => ({ ...avant, tiroirModules: false, tiroirPlus: false })), []);

  const continuerSaisie = useCallback(() => {
    actionEnAttente.current = null;
    setEtat((avant) => ({ ...avant, protectionOuverte: false }));
  }, []);

  const quitterSansEnregistrer = useCallback(() => {
    const action = actionEnAttente.current;
    actionEnAttente.current = null;
    // The action may navigate through the guard again: it must see the changes dropped.
    etatCourant.current = { ...etatCourant.current, formulaireModifie: false, protectionOuverte: false };
    setEtat((avant) => ({ ...avant, protectionOuverte: false, formulaireModifie: false }));
    action?.();
  }, []);

  const signalerModification = useCallback(
    (formulaireModifie: boolean) => setEtat((avant) => ({ ...avant, formulaireModifie })),
    [],
  );
  const signalerMode = useCallback((modeVue: ModeVue) => setEtat((avant) => ({ ...avant, modeVue })), []);

  return {
    etat,
    allerA,
    ouvrirModule,
    intentionTraitee,
    revenir,
    garder,
    basculerTiroir,
    fermerTiroirs,
    continuerSaisie,
    quitterSansEnregistrer,
    signalerModification,
    signalerMode,
  };
}
