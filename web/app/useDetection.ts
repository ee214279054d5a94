// Asks once, before anything else starts, whether this page is a collaborator's copy.
// Without a link or the host's mark the answer is known at once (no request).
import { useEffect, useState } from 'react';
import { pontNatifDisponible } from '../plateforme/pont';
import { detecterModeCollaborateur, modeSansHote, type IndicesPage, type ModeDetecte } from '../wifi/collaborateur/detection';
import { lireInfoHote } from '../wifi/collaborateur/hote';

export const indicesPage = (): IndicesPage => ({
  recherche: window.location.search,
  chemin: window.location.pathname,
  metaHote: document.querySelector('meta[name="korval-wifi-host"]') !== null,
  pontNatif: pontNatifDisponible(),
});

export function useDetection(): ModeDetecte | null {
  const [mode, setMode] = useState<ModeDetecte | null>(() => modeSansHote(indicesPage()));
  useEffect(() => {
    if (mode === null) void detecterModeCollaborateur(indicesPage(), lireInfoHote).then(setMode);
    // Decided once at start.
  }, []);
  return mode;
}
