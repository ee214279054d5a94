// The inactivity watch: pointer and key presses count as activity; a check every
// 15 s ends the session once the limit is reached, and coming back after being
// hidden for at least the limit ends it too.
import { useEffect, useRef } from 'react';
import {
  DELAI_VERROUILLAGE,
  inactiviteEchue,
  PERIODE_VERIFICATION,
  RAISON_ARRIERE_PLAN,
  RAISON_INACTIVITE,
  retourApresArrierePlanEchu,
} from './session';

export interface OptionsInactivite {
  delai?: number;
  raisonInactivite?: string;
  raisonArrierePlan?: string;
}

/**
 * Runs while `actif`; `cle` restarts it (a new session counts as fresh activity).
 * `surEcheance` receives the reason.
 */
export function useSurveillanceInactivite(
  actif: boolean,
  cle: unknown,
  surEcheance: (raison: string) => void,
  { delai = DELAI_VERROUILLAGE, raisonInactivite = RAISON_INACTIVITE, raisonArrierePlan = RAISON_ARRIERE_PLAN }: OptionsInactivite = {},
): void {
  const rappel = useRef(surEcheance);
  rappel.current = surEcheance;

  useEffect(() => {
    if (!actif) return;
    let derniereActivite = Date.now();
    let cacheDepuis: number | null = null;
    const activite = () => {
      derniereActivite = Date.now();
    };
    const verifier = () => {
      if (inactiviteEchue(Date.now(), derniereActivite, delai)) rappel.current(raisonInactivite);
    };
    const visibilite = () => {
      if (document.visibilityState === 'hidden') {
        cacheDepuis = Date.now();
      } else if (retourApresArrierePlanEchu(Date.now(), cacheDepuis, delai)) {
        rappel.current(raisonArrierePlan);
      } else {
        cacheDepuis = null;
      }
    };
    const minuterie = window.setInterval(verifier, PERIODE_VERIFICATION);
    window.addEventListener('pointerdown', activite, true);
    window.addEventListener('keydown', activite, true);
    document.addEventListener('visibilitychange', visibilite);
    return () => {
      window.clearInterval(minuterie);
      window.removeEventListener('pointerdown', activite, true);
      window.removeEventListener('keydown', activite, true);
      document.removeEventListener('visibilitychange', visibilite);
    };
  }, [actif, cle, delai, raisonInactivite, raisonArrierePlan]);
}
