// Forms' unsaved edits kept across a lock (in a collaborator's browser, the end of
// its Wi-Fi session), a reload and a closed window, per account: the account that
// made them finds them offered again, no other account is offered them. Closing
// the window while a form holds unsaved edits asks first.
import { useCallback, useEffect, useMemo } from 'react';
import type { SaisiesCompte } from '../modules/saisie-conservee';
import { pontNatifDisponible } from '../plateforme/pont';
import { demanderFermeture } from './DialogueFermeture';
import { installerGardeFermeture } from './garde-fermeture';
import { useSaisiesConservees } from './useSaisiesConservees';

/**
 * Wraps the session's lock (or end) so that it first keeps the open form's edits
 * for `compteId`; gives the shell the edits kept for that account.
 */
export function useVerrouillageConservant(compteId: string | undefined, verrouiller: (raison: string) => void) {
  const { suivre, conserver, pour, oublier, modifiee } = useSaisiesConservees(compteId);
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
  useEffect(() => installerGardeFermeture({ modifiee, natif: pontNatifDisponible(), demander: demanderFermeture }), [modifiee]);
  return { verrouiller: verrouillerEnConservant, saisies };
}
