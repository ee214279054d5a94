// The owner's side of Wi-Fi sharing, run by the shell on every screen: the host's
// state, the switch, the 2-second pull cycle, devices and revocation, and the
// conflicts a pull found.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { appliquer_maj_equipe } from '../../db/equipe';
import { journaliser } from '../../db/journal';
import { noterChangement } from '../../db/suivi-changements';
import { ecrire_mutations_retenues, lire_mutations_retenues, resoudre_conflit } from './stockage-wifi';
import { pontNatifDisponible } from '../../plateforme/pont';
import type { Conflit } from '../collaborateur/types';
import { appliquerMutations, type MutationTiree } from './application-tirage';
import { OPERATIONS_TIRAGE } from './operations-tirage';
import { arreterServeur, demarrerServeur, lireEtatServeur, revoquerSession, tirerMutations } from './commandes-wifi';
import { ETAT_WIFI_DEFAUT, sessionsWifi, type EtatWifi, type SessionWifi } from './etat-wifi';
import { EVENEMENT_CONFLIT_LOCAL, EVENEMENT_DONNEES_WIFI } from './evenements';
import { instantaneDeDepart, pousserChangements } from './pousser-changements';
import { usePaquetsSync } from './usePaquetsSync';

export const PERIODE_TIRAGE = 2000;
export const MESSAGE_NATIF_SEULEMENT =
  "Le serveur Wi-Fi local intégré s'exécute nativement sur l'application Windows (.exe) et Android (.apk). En aperçu navigateur, utilisez les paquets de synchronisation (.json) ou lancez l'application installée.";

/** Each cycle's duration as a User Timing entry (only the last one is kept), for profiling. */
function mesurerCycle(debut: number) {
  performance.clearMeasures('korval-cycle-tirage');
  performance.measure('korval-cycle-tirage', { start: debut, end: performance.now() });
}

const texteErreur = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

/**
 * The host holds what a pull handed over until the next push: the records it names
 * and the team lists go out with that push, whatever the owner's device kept of them.
 */
function noterTirage(resultat: Record<string, unknown>, mutations: readonly MutationTiree[]) {
  for (const m of mutations) {
    const record = m.record as { id?: unknown } | undefined;
    if (typeof m.table === 'string') noterChangement(m.table, m.type === 'delete' ? m.id : record?.id);
  }
  if (resultat.comptes_maj != null || resultat.invitations_maj != null) noterChangement('comptes');
}

export function useWifiProprietaire(identifiant: string | undefined, rafraichirCompteurs: () => Promise<void>) {
  const natif = pontNatifDisponible();
  const [etat, setEtat] = useState<EtatWifi>(ETAT_WIFI_DEFAUT);
  const [message, setMessage] = useState<string | null>(null);
  const [conflits, setConflits] = useState<Conflit[]>([]);
  const [occupe, setOccupe] = useState(false);
  // Counts the pulls that changed accounts (a collaborator's first access): the team screen reloads its table.
  const [comptesRecus, setComptesRecus] = useState(0);
  const enCycle = useRef(false);
  const utilisateur = identifiant ?? 'proprietaire';

  useEffect(() => {
    if (natif) void lireEtatServeur().then(setEtat);
  }, [natif]);

  useEffect(() => {
    const surConflit = (e: Event) => setConflits((avant) => [...avant, (e as CustomEvent<Conflit>).detail]);
    window.addEventListener(EVENEMENT_CONFLIT_LOCAL, surConflit);
    return () => window.removeEventListener(EVENEMENT_CONFLIT_LOCAL, surConflit);
  }, []);

  const appliquerTirage = useCallback(
    async (recues: readonly MutationTiree[]) => {
      const toutes = [...(await lire_mutations_retenues()), ...recues];
      if (toutes.length === 0) return;
      // Kept first: the host no longer holds them once pulled.
      await ecrire_mutations_retenues(toutes);
      const bilan = await appliquerMutations(toutes, OPERATIONS_TIRAGE);
      await ecrire_mutations_retenues(bilan.restantes);
      if (bilan.conflits.length > 0) setConflits((avant) => [...avant, ...bilan.conflits]);
      if (bilan.appliquees > 0) {
        await rafraichirCompteurs();
        window.dispatchEvent(new CustomEvent(EVENEMENT_DONNEES_WIFI, { detail: [...bilan.tables] }));
      }
    },
    [rafraichirCompteurs],
  );

  const cycleTirage = useCallback(async () => {
    if (enCycle.current) return;
    enCycle.current = true;
    const debut = performance.now();
    try {
      const resultat = await tirerMutations();
      const mutations = Array.isArray(resultat.mutations) ? (resultat.mutations as MutationTiree[]) : [];
      noterTirage(resultat, mutations);
      await appliquerTirage(mutations);
      // Before the next snapshot goes out, so that a collaborator's new secrets are not overwritten.
      if (await appliquer_maj_equipe(resultat.comptes_maj, resultat.invitations_maj)) setComptesRecus((n) => n + 1);
      setEtat((avant) => ({
        ...avant,
        ...(Array.isArray(resultat.sessions) ? { sessions: sessionsWifi(resultat.sessions) } : {}),
        ...(typeof resultat.revision === 'number' ? { revision: resultat.revision } : {}),
      }));
      await pousserChangements();
    } catch {
      // The next tick tries again.
    } finally {
      enCycle.current = false;
      mesurerCycle(debut);
    }
  }, [appliquerTirage]);

  useEffect(() => {
    if (!natif || !etat.actif) return;
    const minuterie = window.setInterval(() => void cycleTirage(), PERIODE_TIRAGE);
    return () => window.clearInterval(minuterie);
  }, [natif, etat.actif, cycleTirage]);

  const basculer = useCallback(async () => {
    if (!natif) return setMessage(MESSAGE_NATIF_SEULEMENT);
    setOccupe(true);
    try {
      if (etat.actif) {
        await arreterServeur();
        setEtat(ETAT_WIFI_DEFAUT);
        await journaliser(utilisateur, 'ARRET_WIFI_LOCAL', 'serveur_lan', 'arrete');
        setMessage('Partage Wi-Fi local arrêté. Aucun appareil secondaire ne peut plus se connecter.');
      } else {
        const suivant = await demarrerServeur(await instantaneDeDepart());
        setEtat(suivant);
        await journaliser(utilisateur, 'DEMARRAGE_WIFI_LOCAL', suivant.url_base, 'actif');
        setMessage(`Partage Wi-Fi local actif sur ${suivant.url_base}. Vos collaborateurs peuvent scanner le QR Code ou ouvrir le lien d'invitation.`);
      }
    } catch (erreur) {
      setMessage(`Impossible de basculer le serveur Wi-Fi local : ${texteErreur(erreur)}`);
    } finally {
      setOccupe(false);
    }
  }, [natif, etat.actif, utilisateur]);

  const revoquer = useCallback(
    async (session: SessionWifi) => {
      const appareil = `${session.identifiant} (${session.device_label})`;
      try {
        await revoquerSession(session.token);
        await journaliser(utilisateur, 'REVOCATION_APPAREIL_WIFI', appareil, session.token.slice(0, 10));
        setEtat((avant) => ({ ...avant, sessions: avant.sessions.filter((s) => s.token !== session.token) }));
        setMessage(`Appareil « ${appareil} » déconnecté et révoqué immédiatement.`);
      } catch (erreur) {
        setMessage(`Révocation impossible : ${texteErreur(erreur)}`);
      }
    },
    [utilisateur],
  );

  /** Pushes a fresh snapshot now (after account or invitation changes). */
  const pousserMaintenant = useCallback(async () => {
    if (etat.actif) await pousserChangements().catch(() => undefined);
  }, [etat.actif]);

  /** Runs one pull cycle now (after a suspension, a reactivation or an identity change). */
  const tirerMaintenant = useCallback(async () => {
    if (etat.actif) await cycleTirage();
  }, [etat.actif, cycleTirage]);

  const resoudreConflit = useCallback(
    async (conflit: Conflit, garder: 'local' | 'distant'): Promise<string | null> => {
      try {
        await resoudre_conflit(conflit, garder, utilisateur);
      } catch (erreur) {
        return `Conflit non résolu : ${texteErreur(erreur)}`;
      }
      setConflits((avant) => avant.filter((c) => c !== conflit));
      await rafraichirCompteurs();
      window.dispatchEvent(new CustomEvent(EVENEMENT_DONNEES_WIFI, { detail: [conflit.table] }));
      setMessage(`Conflit résolu sur ${conflit.id.slice(0, 10)} (${garder === 'local' ? 'version locale conservée' : 'version distante appliquée'}).`);
      return null;
    },
    [rafraichirCompteurs, utilisateur],
  );

  const reporterConflits = useCallback(() => setConflits([]), []);

  const ajouterConflits = useCallback((nouveaux: readonly Conflit[]) => setConflits((avant) => [...avant, ...nouveaux]), []);
  const paquets = usePaquetsSync({ utilisateur, rafraichirCompteurs, setMessage, setOccupe, ajouterConflits });

  return useMemo(
    () => ({
      ...{ natif, etat, message, setMessage, occupe, conflits, comptesRecus, basculer, revoquer, pousserMaintenant, tirerMaintenant },
      ...{ resoudreConflit, reporterConflits, ...paquets },
    }),
    [natif, etat, message, occupe, conflits, comptesRecus, basculer, revoquer, pousserMaintenant, tirerMaintenant, resoudreConflit, reporterConflits, paquets],
  );
}

export type WifiProprietaire = ReturnType<typeof useWifiProprietaire>;
