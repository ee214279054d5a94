// The encrypted backup dialog's flows: an export (passphrase typed twice), and a
// restore in two steps, the file read and compared with today's data first, then
// replaced after the go-ahead and a safety copy.
import { useState } from 'react';
import { exporter_sauvegarde, preparer_restauration, type RestaurationPreparee } from '../../db/sauvegarde';
import { texteEnBase64 } from '../../documents/base64';
import { enregistrerFichier } from '../../documents/enregistrer-fichier';
import { structureEnVigueur, type Structure } from '../../documents/identite';
import { useCoquille } from '../contexte';
import { erreurPhrase, MESSAGE_RESTAURATION_IMPOSSIBLE } from './messages-sauvegarde';
import { restaurerApresCopie } from './restauration-sure';

export type ModeSauvegarde = 'export' | 'import';

/** The passphrase lives only here, never in storage. */
export interface EtatDialogueSauvegarde {
  mode: ModeSauvegarde;
  phrase: string;
  /** The passphrase typed again, for an export. */
  confirmation: string;
  erreur: string;
  /** The chosen file's text, for a restore. */
  fichierTexte: string;
  /** For a restore, once the file is read: what it would change, awaiting the go-ahead. */
  preparee: RestaurationPreparee | null;
}

export interface ActionsSauvegarde {
  afficherMessage: (message: string) => void;
  changerStructure: (structure: Structure) => void;
  rafraichirCompteurs: () => Promise<void>;
}

const ouvert = (mode: ModeSauvegarde, fichierTexte = ''): EtatDialogueSauvegarde => ({
  mode,
  phrase: '',
  confirmation: '',
  erreur: '',
  fichierTexte,
  preparee: null,
});

const raison = (erreur: unknown) => (erreur instanceof Error && erreur.message) || 'Échec de la sauvegarde.';

export function useDialogueSauvegarde({ afficherMessage, changerStructure, rafraichirCompteurs }: ActionsSauvegarde) {
  const { compte, structure } = useCoquille();
  const [dialogue, setDialogue] = useState<EtatDialogueSauvegarde | null>(null);
  const [occupe, setOccupe] = useState(false);

  const modifier = (changement: Partial<EtatDialogueSauvegarde>) => setDialogue((avant) => (avant ? { ...avant, ...changement } : avant));
  const terminer = (message: string) => {
    setDialogue(null);
    afficherMessage(message);
  };

  const exporter = async (phrase: string) => {
    let fichier;
    try {
      fichier = await exporter_sauvegarde(structure, phrase);
    } catch (erreur) {
      modifier({ erreur: raison(erreur) });
      return;
    }
    const resultat = await enregistrerFichier(fichier.nomFichier, 'application/json', texteEnBase64(fichier.texte));
    terminer(resultat.ok ? `Sauvegarde chiffrée AES-256-GCM créée. ${resultat.message}` : resultat.message);
  };

  const preparer = async (texte: string, phrase: string) => {
    try {
      modifier({ preparee: await preparer_restauration(texte, phrase), erreur: '' });
    } catch {
      modifier({ erreur: MESSAGE_RESTAURATION_IMPOSSIBLE });
    }
  };

  const restaurer = async (charge: Record<string, unknown>, phrase: string) => {
    const issue = await restaurerApresCopie({ charge, phrase, structure, utilisateur: compte.identifiant || 'proprietaire' });
    if (!issue.ok) {
      modifier({ erreur: issue.message });
      return;
    }
    if (issue.structure) changerStructure(structureEnVigueur(issue.structure));
    terminer(issue.message);
    // The dashboard counts them again on arrival anyway.
    await rafraichirCompteurs().catch(() => undefined);
  };

  const etape = (etat: EtatDialogueSauvegarde) => {
    if (etat.mode === 'export') return exporter(etat.phrase);
    return etat.preparee ? restaurer(etat.preparee.charge, etat.phrase) : preparer(etat.fichierTexte, etat.phrase);
  };

  const confirmer = async () => {
    if (!dialogue || occupe) return;
    const refus = dialogue.preparee ? null : erreurPhrase(dialogue.phrase, dialogue.mode === 'export' ? dialogue.confirmation : null);
    if (refus) {
      modifier({ erreur: refus });
      return;
    }
    setOccupe(true);
    try {
      await etape(dialogue);
    } finally {
      setOccupe(false);
    }
  };

  return {
    dialogue,
    occupe,
    ouvrirExport: () => setDialogue(ouvert('export')),
    ouvrirRestauration: (texte: string) => setDialogue(ouvert('import', texte)),
    /** A typed change clears the error shown. */
    saisir: (changement: Pick<Partial<EtatDialogueSauvegarde>, 'phrase' | 'confirmation'>) => modifier({ ...changement, erreur: '' }),
    annuler: () => setDialogue(null),
    confirmer: () => void confirmer(),
  };
}
