// The module list's records, criteria and selection: loading, search, filters,
// period and sort, the view state remembered per module while the page lives,
// and a selection that a change of filters clears.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { lire_fiches_module } from '../db/fiches';
import { estMontant } from '../domaine/montants';
import { EVENEMENT_DONNEES_WIFI } from '../wifi/proprietaire/evenements';
import { fichesAffichees, memesFiltres, ordonnerParModification, type CriteresListe } from '../domaine/liste';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { sauvegarderVue, vueAOuvrir } from './vue-liste';

export interface ListeModule {
  fiches: readonly Fiche[];
  chargement: boolean;
  affichees: readonly Fiche[];
  criteres: CriteresListe;
  /** The selected record ids. */
  selection: readonly string[];
  changerSelection: (selection: readonly string[]) => void;
  /** The remembered scroll position of the list. */
  defilement: number;
  changerCriteres: (changement: Partial<CriteresListe>) => void;
  memoriserDefilement: () => void;
  recharger: () => Promise<void>;
}

/** `recues`: in a collaborator's browser outside training, the owner's table as received. */
export function useListeModule(module: DefinitionModule, formation: boolean, recues?: readonly Fiche[]): ListeModule {
  const [fiches, setFiches] = useState<readonly Fiche[]>([]);
  const [chargement, setChargement] = useState(true);
  const vueInitiale = useMemo(() => vueAOuvrir(module), [module]);
  const [criteres, setCriteres] = useState<CriteresListe>(vueInitiale);
  const [selection, changerSelection] = useState<readonly string[]>([]);
  const defilement = useRef(vueInitiale.scrollY);

  const recharger = useCallback(async () => {
    setChargement(true);
    try {
      setFiches(recues ? ordonnerParModification(recues.filter((fiche) => fiche.est_formation !== true)) : await lire_fiches_module(module.table, formation));
    } catch {
      // A failed load keeps the records already shown.
    } finally {
      setChargement(false);
    }
  }, [module, formation, recues]);

  useEffect(() => {
    void recharger();
  }, [recharger]);

  // On the owner's device, a Wi-Fi pull that changed this table reloads the list.
  useEffect(() => {
    const surDonnees = (e: Event) => {
      const tables = (e as CustomEvent<unknown>).detail;
      if (Array.isArray(tables) && tables.includes(module.table)) void recharger();
    };
    window.addEventListener(EVENEMENT_DONNEES_WIFI, surDonnees);
    return () => window.removeEventListener(EVENEMENT_DONNEES_WIFI, surDonnees);
  }, [module.table, recharger]);

  useEffect(() => {
    sauvegarderVue(module.id, { ...criteres, scrollY: defilement.current });
  }, [module.id, criteres]);

  // Rows selected under other filters would be acted on unseen: a new filter starts a new selection.
  const changerCriteres = useCallback(
    (changement: Partial<CriteresListe>) => {
      const apres = { ...criteres, ...changement };
      if (!memesFiltres(criteres, apres)) changerSelection([]);
      setCriteres(apres);
    },
    [criteres],
  );

  const memoriserDefilement = useCallback(() => {
    defilement.current = window.scrollY;
    sauvegarderVue(module.id, { ...criteres, scrollY: defilement.current });
  }, [module.id, criteres]);

  const affichees = useMemo(() => fichesAffichees(fiches, module, criteres, estMontant), [fiches, module, criteres]);

  return { fiches, chargement, affichees, criteres, selection, changerSelection, defilement: defilement.current, changerCriteres, memoriserDefilement, recharger };
}
