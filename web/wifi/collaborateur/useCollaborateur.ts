// The collaborator client's session: token, account, the tables received from
// the owner's host with the queue laid over them, the online flag, pending
// conflicts, the 4-second sync tick and the end of the session.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { structureEnVigueur, type Structure } from '../../documents/identite';
import { noterFichesLues } from '../../domaine/numerotation';
import type { Compte } from '../../security/compte';
import { ajouterALaFile, sansFiche, sansOperations, superposerFile } from './file-hors-ligne';
import { appelerHote, posterMutation } from './hote';
import { issueMutation } from './issue-mutation';
import { conflitWifi, rejouerFile } from './rejeu';
import { ecrireFileStockee, ecrireJeton, lireFileStockee, lireJeton } from './stockage';
import { tablesDeReponse } from './tables-recues';
import type { Conflit, EntreeFile, ReponseHote, ResultatEnvoi, TablesRecues } from './types';

export const PERIODE_SYNCHRO = 4000;
export const SESSION_FINIE = 'Session expirée ou révoquée par le Propriétaire.';
export const HORS_LIGNE_ENVOI = 'Hors ligne : opération mise en brouillon local et sera synchronisée au retour du Wi-Fi.';
export const CONFLIT_ENVOI = 'Conflit de version détecté (HTTP 409) : choisissez la version à conserver.';
export const RESEAU_INACCESSIBLE = 'Réseau Wi-Fi temporairement inaccessible.';

export interface Ouverture {
  jeton: string;
  compte: Compte;
  structure: unknown;
}

export interface EtatCollaborateur {
  charge: boolean;
  jeton: string | null;
  compte: Compte | null;
  structure: Structure;
  enLigne: boolean;
  tables: TablesRecues;
  file: EntreeFile[];
  conflits: Conflit[];
  message: string;
}

const ETAT_INITIAL: EtatCollaborateur = {
  charge: false,
  jeton: null,
  compte: null,
  structure: structureEnVigueur(null),
  enLigne: true,
  tables: {},
  file: [],
  conflits: [],
  message: '',
};

const estObjet = (valeur: unknown): valeur is Record<string, unknown> => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

export function useCollaborateur(uuid: () => string) {
  const [etat, setEtat] = useState<EtatCollaborateur>(() => ({ ...ETAT_INITIAL, file: lireFileStockee() }));
  const courant = useRef(etat);
  courant.current = etat;
  const rejeuEnCours = useRef(false);
  const modifier = useCallback((changement: Partial<EtatCollaborateur> | ((e: EtatCollaborateur) => Partial<EtatCollaborateur>)) => {
    setEtat((avant) => ({ ...avant, ...(typeof changement === 'function' ? changement(avant) : changement) }));
  }, []);

  const finirSession = useCallback(
    (message: string) => {
      ecrireJeton(null);
      modifier({ jeton: null, compte: null, tables: {}, conflits: [], message, enLigne: true });
    },
    [modifier],
  );

  const deconnecter = useCallback(
    (message: string) => {
      const jeton = courant.current.jeton;
      ecrireJeton(null);
      void appelerHote('/api/wifi/logout', { methode: 'POST', jeton });
      finirSession(message);
    },
    [finirSession],
  );

  const prendreInstantane = useCallback(
    (reponse: ReponseHote) => {
      const corps = reponse.corps ?? {};
      const tables = tablesDeReponse(corps.tables);
      const file = lireFileStockee();
      modifier((avant) => ({
        enLigne: true,
        structure: estObjet(corps.structure) ? structureEnVigueur(corps.structure) : avant.structure,
        compte: estObjet(corps.compte) ? (corps.compte as unknown as Compte) : avant.compte,
        file,
        ...(tables ? { tables: superposerFile(tables, file) } : {}),
      }));
    },
    [modifier],
  );

  const rafraichirInstantane = useCallback(async () => {
    const jeton = courant.current.jeton;
    if (!jeton) return;
    const reponse = await appelerHote('/api/wifi/snapshot', { jeton });
    if (courant.current.jeton !== jeton) return;
    if (reponse && (reponse.statut === 401 || reponse.statut === 403)) {
      finirSession(typeof reponse.corps?.erreur === 'string' && reponse.corps.erreur ? reponse.corps.erreur : SESSION_FINIE);
    } else if (!reponse || reponse.corps?.ok !== true) {
      modifier({ enLigne: false });
    } else {
      prendreInstantane(reponse);
    }
  }, [finirSession, modifier, prendreInstantane]);

  const mettreEnFile = useCallback(
    (entree: EntreeFile) => {
      const file = ajouterALaFile(lireFileStockee(), entree);
      ecrireFileStockee(file);
      modifier((avant) => ({ enLigne: false, file, tables: superposerFile(avant.tables, [entree]) }));
    },
    [modifier],
  );

  const envoyerMutation = useCallback(
    async (entree: EntreeFile): Promise<ResultatEnvoi> => {
      const jeton = courant.current.jeton;
      if (!jeton) return { ok: false, message: 'Session Wi-Fi non active.' };
      const issue = issueMutation(entree, await posterMutation(jeton)(entree, false));
      switch (issue.type) {
        case 'session-finie':
          finirSession(issue.message);
          return { ok: false, message: issue.message };
        case 'hors-ligne':
          mettreEnFile(entree);
          return { ok: true, horsLigne: true, message: HORS_LIGNE_ENVOI };
        case 'conflit':
          modifier((avant) => ({ conflits: [...avant.conflits, conflitWifi(entree, issue.current)] }));
          return { ok: false, conflit: true, message: CONFLIT_ENVOI };
        case 'ok':
          modifier({ enLigne: true });
          await rafraichirInstantane();
          return { ok: true, message: '', record: issue.record ?? entree.record ?? {} };
        default:
          return { ok: false, message: issue.message };
      }
    },
    [finirSession, mettreEnFile, modifier, rafraichirInstantane],
  );

  // One replay at a time; only the entries it handled leave the stored queue, so
  // a change queued meanwhile stays.
  const rejouer = useCallback(async () => {
    const jeton = courant.current.jeton;
    if (!jeton || rejeuEnCours.current) return;
    const file = lireFileStockee();
    if (file.length === 0) return;
    rejeuEnCours.current = true;
    try {
      const bilan = await rejouerFile(file, posterMutation(jeton));
      const restante = sansOperations(lireFileStockee(), bilan.traitees);
      ecrireFileStockee(restante);
      modifier((avant) => ({ file: restante, conflits: [...avant.conflits, ...bilan.conflits], enLigne: !bilan.horsLigne }));
      if (bilan.sessionFinie !== null) finirSession(bilan.sessionFinie);
      else if (!bilan.horsLigne) await rafraichirInstantane();
    } finally {
      rejeuEnCours.current = false;
    }
  }, [finirSession, modifier, rafraichirInstantane]);

  const synchroniser = useCallback(async () => {
    if (lireFileStockee().length > 0) await rejouer();
    else await rafraichirInstantane();
  }, [rafraichirInstantane, rejouer]);

  // The received tables, queue included, give the codes this browser's new records are proposed.
  useEffect(() => {
    for (const [table, fiches] of Object.entries(etat.tables)) noterFichesLues(table, fiches);
  }, [etat.tables]);

  const connecte = etat.compte !== null;
  useEffect(() => {
    if (!connecte) return;
    const minuterie = window.setInterval(() => void synchroniser(), PERIODE_SYNCHRO);
    return () => window.clearInterval(minuterie);
  }, [connecte, synchroniser]);

  // Resume with the token of this tab, if the host still accepts it.
  useEffect(() => {
    const jeton = lireJeton();
    if (!jeton) {
      modifier({ charge: true });
      return;
    }
    void appelerHote('/api/wifi/snapshot', { jeton }).then((reponse) => {
      const corps = reponse?.corps;
      if (reponse && corps?.ok === true && estObjet(corps.compte)) {
        const tables = tablesDeReponse(corps.tables) ?? {};
        modifier({
          charge: true,
          jeton,
          compte: corps.compte as unknown as Compte,
          structure: structureEnVigueur(corps.structure),
          tables: superposerFile(tables, lireFileStockee()),
        });
        return;
      }
      ecrireJeton(null);
      const erreur = typeof corps?.erreur === 'string' ? corps.erreur : reponse ? '' : RESEAU_INACCESSIBLE;
      modifier({ charge: true, message: erreur });
    });
  }, [modifier]);

  const ouvrir = useCallback(
    ({ jeton, compte, structure }: Ouverture) => {
      ecrireJeton(jeton);
      courant.current = { ...courant.current, jeton, compte };
      modifier({ jeton, compte, structure: structureEnVigueur(structure), message: '', enLigne: true });
      void rafraichirInstantane();
    },
    [modifier, rafraichirInstantane],
  );

  /** "Garder ma version locale" that does not reach the host keeps the conflict: nothing is lost. */
  const resoudreConflit = useCallback(
    async (conflit: Conflit, garder: 'local' | 'distant'): Promise<string | null> => {
      if (garder === 'local') {
        const entree: EntreeFile = {
          op_uuid: uuid(),
          type: 'upsert',
          table: conflit.table,
          record: conflit.local,
          base_version: Number(conflit.distant.version_enregistrement) || 1,
          cree_le: new Date().toISOString(),
        };
        const issue = issueMutation(entree, await posterMutation(courant.current.jeton)(entree, true));
        if (issue.type === 'hors-ligne') return RESEAU_INACCESSIBLE;
      }
      const file = sansFiche(lireFileStockee(), conflit.table, conflit.id);
      ecrireFileStockee(file);
      modifier((avant) => ({ file, conflits: avant.conflits.filter((c) => c !== conflit) }));
      await rafraichirInstantane();
      return null;
    },
    [modifier, rafraichirInstantane, uuid],
  );

  const reporterConflits = useCallback(() => modifier({ conflits: [] }), [modifier]);

  const effacerMessage = useCallback(() => modifier({ message: '' }), [modifier]);

  return useMemo(
    () => ({ etat, ouvrir, deconnecter, envoyerMutation, synchroniser, resoudreConflit, reporterConflits, effacerMessage }),
    [etat, ouvrir, deconnecter, envoyerMutation, synchroniser, resoudreConflit, reporterConflits, effacerMessage],
  );
}

export type Collaborateur = ReturnType<typeof useCollaborateur>;
