// Forms' unsaved edits kept across a lock (in a collaborator's browser, the end of
// its Wi-Fi session), per account and in memory only: the account that locked finds
// them offered again after unlocking, no other account can read them, and closing
// the application forgets them.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { LecteurSaisie, SaisieConservee, SaisiesCompte } from '../modules/saisie-conservee';

interface SaisiesConservees {
  /** The open form registers how to read it (null when it goes away). */
  suivre: (lecteur: LecteurSaisie | null) => void;
  /** Keeps the open form's unsaved edits for this account (called as the session locks). */
  conserver: (compteId: string) => void;
  /** The edits kept for this account, if any. */
  pour: (compteId: string) => SaisieConservee | null;
  oublier: (compteId: string) => void;
}

function useSaisiesConservees(): SaisiesConservees {
  const lecteur = useRef<LecteurSaisie | null>(null);
  const [conservees, setConservees] = useState<ReadonlyMap<string, SaisieConservee>>(new Map());

  const suivre = useCallback((l: LecteurSaisie | null) => {
    lecteur.current = l;
  }, []);

  const conserver = useCallback((compteId: string) => {
    const saisie = lecteur.current?.();
    if (saisie) setConservees((avant) => new Map(avant).set(compteId, saisie));
  }, []);

  const oublier = useCallback((compteId: string) => {
    setConservees((avant) => {
      if (!avant.has(compteId)) return avant;
      const suivantes = new Map(avant);
      suivantes.delete(compteId);
      return suivantes;
    });
  }, []);

  const pour = useCallback((compteId: string) => conservees.get(compteId) ?? null, [conservees]);

  return { suivre, conserver, pour, oublier };
}

/**
 * Wraps the session's lock (or end) so that it first keeps the open form's edits
 * for `compteId`; gives the shell the edits kept for that account.
 */
export function useVerrouillageConservant(compteId: string | undefined, verrouiller: (raison: string) => void) {
  const { suivre, conserver, pour, oublier } = useSaisiesConservees();
  const verrouillerEnConservant = useCallback(
    (raison: string) => {
      if (compteId) conserver(compteId);
      verrouiller(raison);
    },
    [compteId, conserver, verrouiller],
  );
  const saisies = useMemo<SaisiesCompte | undefined>(
    () => (compteId ? { suivre, conservee: pour(compteId), oublier: () => oublier(compteId) } : undefined),
    [compteId, suivre, pour, oublier],
  );
  return { verrouiller: verrouillerEnConservant, saisies };
}
