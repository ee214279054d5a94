// The start-up sequence and the owner's session: accounts, the signed-in account,
// the lock, the identity in force and the module counts.
import { useCallback, useEffect, useState } from 'react';
import { lire_comptes, initialiser_appareil } from '../db/comptes';
import { lire_invitations } from '../db/equipe';
import { lier_fiches_existantes } from '../db/liens-existants';
import { compter_fiches, type CompteursModules } from '../db/compteurs';
import { lire_structure } from '../db/parametres';
import { maintenantIso, nouvelUuid } from '../db/base';
import { structureEnVigueur, type Structure } from '../documents/identite';
import { compteProprietaire, structureAssistant, type BrouillonAssistant } from '../security/assistant';
import type { Compte } from '../security/compte';
import { hacherSecret, selAleatoire } from '../security/hachage';
import type { Invitation } from '../security/invitations';
import { CLE_SESSION, RAISON_DEMARRAGE } from '../security/session';

export interface EtatSession {
  comptes: Compte[];
  compteCourant: Compte | null;
  verrouille: boolean;
  raison: string;
  structure: Structure;
  compteurs: CompteursModules | null;
  /** The team's invitations, newest first (read at start, kept by the team screen). */
  invitations: Invitation[];
}

function lireSessionStockee(): string | null {
  try {
    return sessionStorage.getItem(CLE_SESSION);
  } catch {
    return null;
  }
}

function ecrireSessionStockee(id: string | null): void {
  try {
    if (id === null) sessionStorage.removeItem(CLE_SESSION);
    else sessionStorage.setItem(CLE_SESSION, id);
  } catch {
    // Without session storage a reload simply asks for the PIN again.
  }
}

// The first screen waits for these reads: they run side by side.
async function demarrer(): Promise<EtatSession> {
  // Links records typed before they could be linked, once; a failure is retried at the next start.
  const liaison = lier_fiches_existantes('proprietaire').catch(() => null);
  const [comptes, structure, compteurs, invitations] = await Promise.all([lire_comptes(), lire_structure(), compter_fiches(), lire_invitations(), liaison]);
  const idSession = lireSessionStockee();
  const ouvert = comptes.find((compte) => compte.id === idSession && compte.actif === true);
  return {
    comptes,
    compteCourant: ouvert ?? comptes[0] ?? null,
    verrouille: comptes.length > 0 && !ouvert,
    raison: ouvert ? '' : RAISON_DEMARRAGE,
    structure: structureEnVigueur(structure),
    compteurs,
    invitations,
  };
}

let demarrageAnticipe: Promise<EtatSession> | null = null;

/**
 * Starts the first screen's reads before React's first render, which then runs
 * while the database answers (the owner's page only: a collaborator's reads its host).
 */
export function anticiperDemarrage(): void {
  demarrageAnticipe ??= demarrer();
  // Handled by the session's effect; this keeps an early failure from being reported as unhandled meanwhile.
  demarrageAnticipe.catch(() => undefined);
}

export interface Session {
  etat: EtatSession | null;
  erreurDemarrage: string | null;
  ouvrirSession: (compte: Compte) => void;
  verrouiller: (raison: string) => void;
  terminerAssistant: (brouillon: BrouillonAssistant, pin: string) => Promise<void>;
  rafraichirCompteurs: () => Promise<void>;
  changerStructure: (structure: Structure) => void;
  /** Reads the accounts again: the lock screen then knows at once who may unlock. */
  rechargerComptes: () => Promise<Compte[]>;
  changerInvitations: (invitations: Invitation[]) => void;
}

export function useSession(): Session {
  const [etat, setEtat] = useState<EtatSession | null>(null);
  const [erreurDemarrage, setErreurDemarrage] = useState<string | null>(null);

  useEffect(() => {
    const demarrage = demarrageAnticipe ?? demarrer();
    demarrageAnticipe = null;
    demarrage.then(setEtat, (erreur: unknown) =>
      setErreurDemarrage(`Impossible d'ouvrir les données locales : ${erreur instanceof Error ? erreur.message : String(erreur)}`),
    );
  }, []);

  const modifier = (changement: Partial<EtatSession>) => setEtat((avant) => (avant ? { ...avant, ...changement } : avant));

  const ouvrirSession = useCallback((compte: Compte) => {
    ecrireSessionStockee(compte.id);
    modifier({ compteCourant: compte, verrouille: false, raison: '' });
  }, []);

  const rechargerComptes = useCallback(async () => {
    const comptes = await lire_comptes();
    setEtat((avant) =>
      avant
        ? { ...avant, comptes, compteCourant: comptes.find((c) => c.id === avant.compteCourant?.id) ?? avant.compteCourant }
        : avant,
    );
    return comptes;
  }, []);

  const verrouiller = useCallback(
    (raison: string) => {
      ecrireSessionStockee(null);
      modifier({ verrouille: true, raison });
      // Another window may have suspended an account meanwhile.
      rechargerComptes().catch(() => undefined);
    },
    [rechargerComptes],
  );

  const rafraichirCompteurs = useCallback(async () => {
    modifier({ compteurs: await compter_fiches() });
  }, []);

  const terminerAssistant = useCallback(async (brouillon: BrouillonAssistant, pin: string) => {
    const sel_hex = selAleatoire();
    const compte = compteProprietaire(brouillon, { sel_hex, pin_hash_hex: await hacherSecret(pin, sel_hex) }, nouvelUuid(), maintenantIso());
    const structure = structureAssistant(brouillon);
    await initialiser_appareil(compte, structure);
    ecrireSessionStockee(compte.id);
    modifier({ comptes: [compte], compteCourant: compte, verrouille: false, raison: '', structure, compteurs: await compter_fiches(), invitations: [] });
  }, []);

  const changerStructure = useCallback((structure: Structure) => modifier({ structure }), []);
  const changerInvitations = useCallback((invitations: Invitation[]) => modifier({ invitations }), []);

  return {
    etat,
    erreurDemarrage,
    ouvrirSession,
    verrouiller,
    terminerAssistant,
    rafraichirCompteurs,
    changerStructure,
    rechargerComptes,
    changerInvitations,
  };
}
