// Forms' unsaved edits kept per account, in memory and in web storage. The open
// form registers its reader again at each change and its edits are stored at once
// (and when the page goes away), so a reload or a closed window loses nothing;
// what a lock kept stays offered to that account, and only to it, until it
// resumes or abandons the edits.
import { useCallback, useEffect, useRef, useState } from 'react';
import { memeFiche, type LecteurSaisie, type SaisieConservee } from '../modules/saisie-conservee';
import { lireSaisiesStockees, stockerSaisie } from '../modules/saisie-stockee';

export interface SaisiesConservees {
  /** The open form registers how to read it, again at each change of its edits (null when it goes away). */
  suivre: (lecteur: LecteurSaisie | null) => void;
  /** Keeps the open form's unsaved edits for this account (called as the session locks). */
  conserver: (compteId: string) => void;
  /** The edits kept for this account, if any. */
  pour: (compteId: string) => SaisieConservee | null;
  oublier: (compteId: string) => void;
  /** True while the open form holds unsaved edits. */
  modifiee: () => boolean;
}

/** `compteId`: the signed-in account, under which the open form's edits are stored. */
export function useSaisiesConservees(compteId: string | undefined): SaisiesConservees {
  const lecteur = useRef<LecteurSaisie | null>(null);
  const compte = useRef(compteId);
  compte.current = compteId;
  const [conservees, setConservees] = useState<ReadonlyMap<string, SaisieConservee>>(lireSaisiesStockees);
  // The same map, for the writes that follow a change before the next render.
  const memoire = useRef(conservees);
  const changer = useCallback((modifier: (suivantes: Map<string, SaisieConservee>) => void) => {
    const suivantes = new Map(memoire.current);
    modifier(suivantes);
    memoire.current = suivantes;
    setConservees(suivantes);
  }, []);

  /**
   * Storage holds the open form's edits, else what is offered to the account.
   * Edits of the very record offered replace the offer: saving them must not
   * leave the older ones to be resumed.
   */
  const ecrire = useCallback(() => {
    const id = compte.current;
    if (!id) return;
    const ouverte = lecteur.current?.() ?? null;
    const offerte = memoire.current.get(id);
    if (ouverte && offerte && memeFiche(ouverte, offerte)) changer((suivantes) => suivantes.delete(id));
    stockerSaisie(id, ouverte ?? memoire.current.get(id) ?? null);
  }, [changer]);

  const suivre = useCallback(
    (l: LecteurSaisie | null) => {
      lecteur.current = l;
      ecrire();
    },
    [ecrire],
  );

  const conserver = useCallback(
    (id: string) => {
      const saisie = lecteur.current?.();
      if (!saisie) return;
      changer((suivantes) => suivantes.set(id, saisie));
      stockerSaisie(id, saisie);
    },
    [changer],
  );

  const oublier = useCallback(
    (id: string) => {
      if (!memoire.current.has(id)) return;
      changer((suivantes) => suivantes.delete(id));
      stockerSaisie(id, null);
    },
    [changer],
  );

  const pour = useCallback((id: string) => conservees.get(id) ?? null, [conservees]);
  const modifiee = useCallback(() => Boolean(lecteur.current?.()), []);

  // A change typed just before the page goes away is stored all the same.
  useEffect(() => {
    window.addEventListener('pagehide', ecrire);
    window.addEventListener('beforeunload', ecrire);
    return () => {
      window.removeEventListener('pagehide', ecrire);
      window.removeEventListener('beforeunload', ecrire);
    };
  }, [ecrire]);

  return { suivre, conserver, pour, oublier, modifiee };
}
