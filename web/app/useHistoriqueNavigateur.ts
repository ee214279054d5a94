// Keeps the browser's history as deep as the app's own way back, so that the
// browser's back key (a collaborator's phone) becomes the app's back request
// instead of leaving the page with a form half filled.
import { useEffect, useRef, useState } from 'react';
import { demanderRetour } from '../composants/retour';

const CLE_PROFONDEUR = 'korval-profondeur';

function profondeurEntree(etat: unknown): number {
  const valeur = typeof etat === 'object' && etat !== null ? (etat as Record<string, unknown>)[CLE_PROFONDEUR] : undefined;
  return typeof valeur === 'number' && Number.isInteger(valeur) && valeur > 0 ? valeur : 0;
}

/**
 * `profondeur`: how many back steps the app has (its history plus an open form or sheet).
 * Each step more pushes a browser entry; each step less goes back over the extra entries.
 */
export function useHistoriqueNavigateur(profondeur: number): void {
  // The browser's entry now, as our own count (an entry of an earlier page load counts too).
  const navigateur = useRef(profondeurEntree(window.history.state));
  // Our own history.go() calls whose popstate is not a user's request.
  const attendus = useRef(0);
  const [verification, setVerification] = useState(0);

  useEffect(() => {
    const surPopstate = (e: PopStateEvent) => {
      navigateur.current = profondeurEntree(e.state);
      if (attendus.current > 0) {
        attendus.current -= 1;
        return;
      }
      // The app decides; if it stays (unsaved-changes dialog, a closed calendar),
      // the check below pushes the entry back.
      demanderRetour();
      setVerification((n) => n + 1);
    };
    window.addEventListener('popstate', surPopstate);
    return () => window.removeEventListener('popstate', surPopstate);
  }, []);

  useEffect(() => {
    const ecart = profondeur - navigateur.current;
    if (ecart > 0) {
      for (let pas = 0; pas < ecart; pas += 1) {
        navigateur.current += 1;
        window.history.pushState({ [CLE_PROFONDEUR]: navigateur.current }, '');
      }
    } else if (ecart < 0) {
      attendus.current += 1;
      navigateur.current = profondeur;
      window.history.go(ecart);
    }
  }, [profondeur, verification]);
}
