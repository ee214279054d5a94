// The module view's part of the back request: the shell offers it first, and
// Escape on a form or a sheet asks for it.
import { useEffect, useRef } from 'react';
import { demanderRetour, EVENEMENT_RETOUR_MODULE } from '../composants/retour';

/** Takes the shell's back request while the view has something to close; `traiter` says whether it did. */
export function useRetourModule(traiter: () => boolean): void {
  const courant = useRef(traiter);
  courant.current = traiter;
  useEffect(() => {
    const surRetour = (e: Event) => {
      if (courant.current()) e.preventDefault();
    };
    window.addEventListener(EVENEMENT_RETOUR_MODULE, surRetour);
    return () => window.removeEventListener(EVENEMENT_RETOUR_MODULE, surRetour);
  }, []);
}

/**
 * While `actif` (a form or a sheet on screen), Escape is a back request, so the
 * unsaved-changes dialog applies. Dialogs, the preview and the calendar take
 * their Escape first and stop it.
 */
export function useEchapRetour(actif: boolean): void {
  useEffect(() => {
    if (!actif) return;
    const surTouche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape' || e.defaultPrevented || e.isComposing || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      e.preventDefault();
      demanderRetour();
    };
    window.addEventListener('keydown', surTouche);
    return () => window.removeEventListener('keydown', surTouche);
  }, [actif]);
}
