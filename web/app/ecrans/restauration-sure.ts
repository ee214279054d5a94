// Restoring a checked backup only once today's data is safe: an encrypted copy
// of it is saved first, and when that copy fails nothing is replaced.
import { restaurer_tables } from '../../db/restauration';
import { copie_avant_restauration, type FichierSauvegarde } from '../../db/sauvegarde';
import { texteEnBase64 } from '../../documents/base64';
import { enregistrerFichier } from '../../documents/enregistrer-fichier';
import type { Structure } from '../../documents/identite';

export interface DemandeRestauration {
  charge: Record<string, unknown>;
  /** The backup's passphrase, which also encrypts the safety copy. */
  phrase: string;
  /** The identity in force, kept in the safety copy. */
  structure: Structure;
  utilisateur: string;
}

export type IssueRestauration = { ok: true; message: string; structure?: Structure } | { ok: false; message: string };

const raison = (erreur: unknown) => (erreur instanceof Error && erreur.message) || String(erreur);

const copieManquee = (pourquoi: string) =>
  `Restauration annulée, rien n’a été remplacé : la copie de sécurité de vos données actuelles a échoué (${pourquoi}).`;

export async function restaurerApresCopie(demande: DemandeRestauration, enregistrer = enregistrerFichier): Promise<IssueRestauration> {
  let copie: FichierSauvegarde;
  try {
    copie = await copie_avant_restauration(demande.structure, demande.phrase);
  } catch (erreur) {
    return { ok: false, message: copieManquee(raison(erreur)) };
  }
  const enregistree = await enregistrer(copie.nomFichier, 'application/json', texteEnBase64(copie.texte));
  if (!enregistree.ok) return { ok: false, message: copieManquee(enregistree.message) };
  const ouCopie = `Copie de sécurité des données remplacées — ${enregistree.message}`;
  try {
    const resultat = await restaurer_tables(demande.charge, demande.utilisateur);
    return {
      ok: true,
      message: `Sauvegarde restaurée : ${resultat.tablesRestaurees} module(s), ${resultat.lignesRestaurees} fiche(s). ${ouCopie}`,
      ...(resultat.structure ? { structure: resultat.structure } : {}),
    };
  } catch (erreur) {
    // The tables are replaced in one transaction: a failure leaves them all as they were.
    return { ok: false, message: `Restauration impossible (${raison(erreur)}) : vos données sont inchangées. ${ouCopie}` };
  }
}
