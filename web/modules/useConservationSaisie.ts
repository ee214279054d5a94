// The module view's side of keeping a form's unsaved edits: it lets the shell read
// them, tells it at each change so that they are stored at once, and reopens kept
// edits meant for this view.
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

  // The edits as text: registering the reader again only when they change.
  const saisie = lire();
  const empreinte = saisie ? JSON.stringify(saisie) : '';
  useEffect(() => {
    suivre?.(() => lecteur.current());
  }, [suivre, empreinte]);

  const aReprendre = conservation?.reprise;
  const repriseFaite = conservation?.repriseFaite;
  useEffect(() => {
    if (aReprendre && reprise.current(aReprendre)) repriseFaite?.();
  }, [aReprendre, repriseFaite]);
}
