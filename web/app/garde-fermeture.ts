// Closing the window with unsaved form edits asks first. The desktop host sends a
// cancelable `korval-fermeture-demandee` event when the user closes the window and
// closes it itself unless the event is cancelled; a cancelled request is then
// answered by the page (the `fermer_fenetre` command). A plain browser has no such
// event: its own leave-page warning stands in.

export const EVENEMENT_FERMETURE = 'korval-fermeture-demandee';

export interface GardeFermeture {
  /** True while a form holds unsaved edits. */
  modifiee: () => boolean;
  /** The page runs in the desktop window. */
  natif: boolean;
  /** Asks the user, who may then close the window. */
  demander: () => void;
}

/** Listens to the window's close requests; gives the function that stops listening. */
export function installerGardeFermeture({ modifiee, natif, demander }: GardeFermeture, cible: Window = window): () => void {
  const surDemande = (evenement: Event) => {
    if (!modifiee()) return;
    evenement.preventDefault();
    demander();
  };
  const avantDepart = (evenement: BeforeUnloadEvent) => {
    if (!modifiee()) return;
    evenement.preventDefault();
    // Older engines show their warning only when this is set.
    evenement.returnValue = 'Quitter sans enregistrer ?';
  };
  cible.addEventListener(EVENEMENT_FERMETURE, surDemande);
  // In the desktop window the host asks through its event; a second warning would only repeat it.
  if (!natif) cible.addEventListener('beforeunload', avantDepart);
  return () => {
    cible.removeEventListener(EVENEMENT_FERMETURE, surDemande);
    cible.removeEventListener('beforeunload', avantDepart);
  };
}
