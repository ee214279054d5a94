// Synchronisation packages on the owner's panel: export, and an import in two
// steps, the plan shown first, then the import once confirmed.
import { useCallback, useMemo } from 'react';
import { importer_paquet, lire_paquet_a_exporter, prevoir_import_paquet, type BilanImport } from './stockage-paquets';
import { texteEnBase64 } from '../../documents/base64';
import { enregistrerFichier } from '../../documents/enregistrer-fichier';
import { MODULES } from '../../domaine/catalogue';
import type { Conflit } from '../collaborateur/types';
import { nomPaquet } from '../paquet';
import { PaquetRefuse, type ResumeImport } from '../plan-paquet';
import { EVENEMENT_DONNEES_WIFI } from './evenements';

/** A package read and planned, waiting for the owner's confirmation. */
export interface ImportPrepare {
  texte: string;
  resume: ResumeImport;
}

interface Parametres {
  utilisateur: string;
  rafraichirCompteurs: () => Promise<void>;
  setMessage: (message: string | null) => void;
  setOccupe: (occupe: boolean) => void;
  ajouterConflits: (conflits: readonly Conflit[]) => void;
}

const texteErreur = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

/** A refused package says why; any other failure (reading the file, the database) is one sentence. */
const messageEchec = (erreur: unknown) =>
  erreur instanceof PaquetRefuse ? erreur.message : "Import impossible : le fichier ou la base locale n'a pas pu être lu ou modifié. Rien n'a été importé.";

function messageBilan(bilan: BilanImport): string {
  const message = `Synchronisation : ${bilan.ajoutees} ajouté(s), ${bilan.remplacees} mis à jour, ${bilan.supprimees} supprimé(s), ${bilan.conflits.length} conflit(s) à arbitrer.`;
  return bilan.ecartees > 0 ? `${message} ${bilan.ecartees} fiche(s) modifiée(s) ici depuis leur suppression ailleurs conservée(s).` : message;
}

export function usePaquetsSync({ utilisateur, rafraichirCompteurs, setMessage, setOccupe, ajouterConflits }: Parametres) {
  const exporterPaquet = useCallback(async () => {
    setOccupe(true);
    try {
      const maintenant = new Date();
      const { texte, tombstones } = await lire_paquet_a_exporter(maintenant);
      const resultat = await enregistrerFichier(nomPaquet(maintenant), 'application/json', texteEnBase64(texte));
      setMessage(resultat.ok ? `Paquet de synchronisation exporté (incluant ${tombstones} suppression(s)). ${resultat.message}` : resultat.message);
    } catch (erreur) {
      setMessage(`Export impossible : ${texteErreur(erreur)}`);
    } finally {
      setOccupe(false);
    }
  }, [setMessage, setOccupe]);

  /** Reads the file and plans the import without writing; null (with the message shown) when refused. */
  const preparerImport = useCallback(
    async (fichier: File): Promise<ImportPrepare | null> => {
      setOccupe(true);
      try {
        const texte = await fichier.text();
        return { texte, resume: await prevoir_import_paquet(texte, utilisateur) };
      } catch (erreur) {
        setMessage(messageEchec(erreur));
        return null;
      } finally {
        setOccupe(false);
      }
    },
    [setMessage, setOccupe, utilisateur],
  );

  /** Applies a prepared package; the plan is made again against the records as they are now. */
  const importerPaquet = useCallback(
    async ({ texte }: ImportPrepare) => {
      setOccupe(true);
      try {
        const bilan = await importer_paquet(texte, utilisateur).catch((erreur: unknown) => {
          setMessage(messageEchec(erreur));
          return null;
        });
        if (!bilan) return;
        ajouterConflits(bilan.conflits);
        setMessage(messageBilan(bilan));
        window.dispatchEvent(new CustomEvent(EVENEMENT_DONNEES_WIFI, { detail: MODULES.map((module) => module.table) }));
        // The import is committed: counters that fail to refresh now are refreshed by the next change.
        await rafraichirCompteurs().catch(() => undefined);
      } finally {
        setOccupe(false);
      }
    },
    [ajouterConflits, rafraichirCompteurs, setMessage, setOccupe, utilisateur],
  );

  return useMemo(() => ({ exporterPaquet, preparerImport, importerPaquet }), [exporterPaquet, preparerImport, importerPaquet]);
}
