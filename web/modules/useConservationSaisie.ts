// The module view's side of keeping a form across a lock: it lets the shell read
// the open form's unsaved edits, and reopens kept edits meant for it.
import { useEffect, useRef } from 'react';
import type { ConservationSaisie, LecteurSaisie, SaisieConservee } from './saisie-conservee';

/** `reprendre` reopens kept edits and says whether they were meant for this view. */
export function useConservationSaisie(
  conservation: ConservationSaisie | undefined,
  lire: LecteurSaisie,
  reprendre: (saisie: SaisieConservee) => boolean,
): void {
  const lecteur = useRef(lire);
  lecteur.current = lire;
  const reprise = useRef(reprendre);
  reprise.current = reprendre;
  const suivre = conservation?.suivre;
  useEffect(() => {
    if (!suivre) return;
    suivre(() => lecteur.current());
    return () => suivre(null);
  }, [suivre]);

  const aReprendre = conservation?.reprise;
  const repriseFaite = conservation?.repriseFaite;
  useEffect(() => {
    if (aReprendre && reprise.current(aReprendre)) repriseFaite?.();
  }, [aReprendre, repriseFaite]);
}
