// Follows the window: phone, tablet or desktop layout, the phone class on the
// root element, and the on-screen keyboard class on narrow windows.
import { useEffect, useState } from 'react';
import { disposition, estTelephone, type Disposition } from './disposition';

export interface EtatDisposition {
  telephone: boolean;
  disposition: Disposition;
}

function mesurer(): EtatDisposition {
  const grossier = window.matchMedia?.('(pointer: coarse)').matches ?? false;
  const telephone = estTelephone(window.innerWidth, window.innerHeight, grossier);
  return { telephone, disposition: disposition(window.innerWidth, telephone) };
}

export function useDisposition(): EtatDisposition {
  const [etat, setEtat] = useState(mesurer);
  useEffect(() => {
    const recalculer = () =>
      setEtat((avant) => {
        const apres = mesurer();
        return apres.telephone === avant.telephone && apres.disposition === avant.disposition ? avant : apres;
      });
    window.addEventListener('resize', recalculer);
    window.addEventListener('orientationchange', recalculer);
    return () => {
      window.removeEventListener('resize', recalculer);
      window.removeEventListener('orientationchange', recalculer);
    };
  }, []);
  useEffect(() => {
    document.documentElement.classList.toggle('korval-apk-phone', etat.telephone);
  }, [etat.telephone]);
  useClavierVirtuel();
  return etat;
}

const SAISIES_SANS_CLAVIER = new Set(['checkbox', 'radio', 'range', 'file', 'button', 'submit', 'reset', 'color']);

function saisieTexteActive(): boolean {
  const element = document.activeElement;
  if (element instanceof HTMLInputElement) return !SAISIES_SANS_CLAVIER.has(element.type);
  return element instanceof HTMLTextAreaElement || element instanceof HTMLSelectElement;
}

/** `korval-kb-open` while a narrow window's keyboard is probably up (the bottom bar then hides). */
function useClavierVirtuel(): void {
  useEffect(() => {
    let minuterie: number | undefined;
    const verifier = () => {
      const hauteurVisible = window.visualViewport?.height ?? window.innerHeight;
      const ouvert =
        window.innerWidth < 640 && (hauteurVisible < 0.78 * window.innerHeight || saisieTexteActive());
      document.documentElement.classList.toggle('korval-kb-open', ouvert);
    };
    const apresPerteFocus = () => {
      window.clearTimeout(minuterie);
      minuterie = window.setTimeout(verifier, 40);
    };
    window.addEventListener('focusin', verifier);
    window.addEventListener('focusout', apresPerteFocus);
    window.addEventListener('resize', verifier);
    window.visualViewport?.addEventListener('resize', verifier);
    return () => {
      window.clearTimeout(minuterie);
      window.removeEventListener('focusin', verifier);
      window.removeEventListener('focusout', apresPerteFocus);
      window.removeEventListener('resize', verifier);
      window.visualViewport?.removeEventListener('resize', verifier);
    };
  }, []);
}
