// Answers the back request (`korval-back`): an open calendar first, then the
// shell's dialogs and drawers, then the module view, then the history. Alt+←
// asks for it too, as the browser's own back key does.
import { useEffect, useRef } from 'react';
import { demanderRetour, EVENEMENT_RETOUR, EVENEMENT_RETOUR_CALENDRIER, EVENEMENT_RETOUR_MODULE, etapeRetour } from '../composants/retour';
import type { Navigation } from './useNavigation';

export function useRetour(navigation: Navigation): void {
  const courante = useRef(navigation);
  courante.current = navigation;

  useEffect(() => {
    const surRetour = () => {
      const nav = courante.current;
      const etape = etapeRetour({
        calendrierOuvert: document.querySelector('.korval-cal-popover') !== null,
        dialogueProtection: nav.etat.protectionOuverte,
        dialogueSauvegarde: false,
        conflitsEnAttente: false,
        tiroirOuvert: nav.etat.tiroirModules || nav.etat.tiroirPlus,
      });
      switch (etape) {
        case 'calendrier':
          window.dispatchEvent(new Event(EVENEMENT_RETOUR_CALENDRIER));
          return;
        case 'dialogue-protection':
          nav.continuerSaisie();
          return;
        case 'dialogue-sauvegarde':
        case 'conflits':
          return;
        case 'tiroirs':
          nav.fermerTiroirs();
          return;
        case 'module-puis-historique': {
          const evenement = new Event(EVENEMENT_RETOUR_MODULE, { cancelable: true });
          if (window.dispatchEvent(evenement)) nav.revenir();
        }
      }
    };
    const surTouche = (e: KeyboardEvent) => {
      if (e.key !== 'ArrowLeft' || !e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || e.defaultPrevented) return;
      e.preventDefault();
      demanderRetour();
    };
    window.addEventListener(EVENEMENT_RETOUR, surRetour);
    window.addEventListener('keydown', surTouche);
    return () => {
      window.removeEventListener(EVENEMENT_RETOUR, surRetour);
      window.removeEventListener('keydown', surTouche);
    };
  }, []);
}
