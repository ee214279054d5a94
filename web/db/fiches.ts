// Saving and deleting module records: each runs in one read-write transaction
// over the module table, the journal and `meta`, so the record, its tombstone
// change and its journal entry commit together or not at all.
import { ordonnerParModification } from '../domaine/liste';
import { noterFicheEnregistree, noterFichesLues } from '../domaine/numerotation';
import { fichesVisibles } from '../domaine/mode-formation';
import type { Fiche } from '../domaine/types';
import { idFicheValide } from '../domaine/fiche-recue';
import { FicheRefusee, verifierTailleFiche } from '../domaine/limites-fiche';
import { ficheSimple, nombreValeur } from '../domaine/valeurs-fiche';
import { db, maintenantIso, nouvelUuid } from './base';
import { attribuerCode } from './codes-fiches';
import { journaliser } from './journal';
import { ecrire_tombstones, lire_tombstones, retirer_tombstone } from './tombstones';
import { fusionnerListesTombstones } from './tombstones-liste';

const texteNonVide = (valeur: unknown): valeur is string | number =>
  (typeof valeur === 'string' && valeur !== '') || typeof valeur === 'number';

export const MESSAGE_ID_INVALIDE = 'Identifiant de fiche invalide : texte non vide de 128 caractères au plus, sans caractère de contrôle.';

/**
 * Creates or replaces a record. A save carrying the `op_uuid` of the stored
 * version is the same operation delivered twice: the stored record is returned
 * and nothing is written. Training saves touch neither tombstones nor journal.
 * Every member is stored as text, number, boolean or null (anything else as its
 * JSON text): a record pulled from a collaborator cannot carry an object that
 * breaks the screens reading it. A record over the size limits, or whose code
 * another record of the module holds, is refused with a `FicheRefusee` and
 * nothing is written.
 */
export function enregistrer_fiche(table: string, fiche: Fiche, utilisateur: string, formation = false): Promise<Fiche> {
  return sauver(table, fiche, utilisateur, formation, false);
}

/**
 * Saves a record received from a collaborator. Its id must be well-formed; its
 * `op_uuid` is the change's own, so a change pulled twice is applied once; and
 * whether it is a sample is read from the stored record inside the transaction
 * (never from the sender), so a real record cannot be turned into a sample that
 * "Effacer les exemples" would delete. A code another record holds is replaced
 * by the owner's (`attribuerCode`), and the renumbering journalled.
 */
export function enregistrer_fiche_recue(table: string, fiche: Fiche, utilisateur: string): Promise<Fiche> {
  if (!idFicheValide(fiche.id)) return Promise.reject(new FicheRefusee(MESSAGE_ID_INVALIDE));
  if (!texteNonVide(fiche.op_uuid)) return Promise.reject(new FicheRefusee('Opération reçue sans identifiant.'));
  return sauver(table, fiche, utilisateur, false, true);
}

async function sauver(table: string, fiche: Fiche, utilisateur: string, formation: boolean, recue: boolean): Promise<Fiche> {
  const fiches = db.tableModule(table);
  const maintenant = maintenantIso();
  // A random id drawn here names no stored record and no tombstone: nothing to read.
  const idNeuf = !texteNonVide(fiche.id);
  const id = idNeuf ? nouvelUuid() : String(fiche.id);
  const op = texteNonVide(fiche.op_uuid) ? String(fiche.op_uuid) : nouvelUuid();

  const enregistree = await db.transaction('rw', [fiches, db.journal, db.meta], async () => {
    const stockee = idNeuf ? undefined : await fiches.get(id);
    if (stockee && stockee.op_uuid === op) return stockee;

    const version = (nombreValeur(stockee?.version_enregistrement) || 0) + 1;
    const nouvelle: Fiche = ficheSimple({
      ...stockee,
      ...fiche,
      id,
      op_uuid: op,
      version_enregistrement: version,
      cree_le: stockee?.cree_le ?? maintenant,
      modifie_le: maintenant,
      est_formation: formation,
      ...(recue ? { est_exemple: stockee?.est_exemple === true } : {}),
    });
    const renumerotation = await attribuerCode(fiches, table, nouvelle, stockee, recue);
    verifierTailleFiche(nouvelle);
    await fiches.put(nouvelle);
    if (!formation) {
      if (!idNeuf) await retirer_tombstone(table, id);
      await journaliser(utilisateur, stockee ? 'MODIFICATION' : 'CREATION', `${table}:${id}`, `version=${version}`);
      if (renumerotation)
        await journaliser(utilisateur, 'RENUMEROTATION', `${table}:${id}`, `${renumerotation.ancien} → ${renumerotation.nouveau}`);
    }
    return nouvelle;
  });
  noterFicheEnregistree(table, enregistree);
  return enregistree;
}

/**
 * Hard-deletes records, leaving one tombstone each; returns the number of ids
 * given. One record is journalled by its own name, several as one group.
 */
export async function supprimer_fiches(
  table: string,
  ids: readonly string[],
  utilisateur: string,
): Promise<number> {
  const fiches = db.tableModule(table);
  if (ids.length === 0) return 0;
  const maintenant = maintenantIso();
  await db.transaction('rw', [fiches, db.journal, db.meta], async () => {
    await fiches.bulkDelete([...ids]);
    const nouvelles = ids.map((id) => ({ table, id, deleted_at: maintenant, deleted_by: utilisateur }));
    await ecrire_tombstones(fusionnerListesTombstones(await lire_tombstones(), nouvelles));
    if (ids.length === 1) await journaliser(utilisateur, 'SUPPRESSION', `${table}:${ids[0]}`, 'nb=1');
    else await journaliser(utilisateur, 'SUPPRESSION_GROUPEE', table, `nb=${ids.length}`);
  });
  return ids.length;
}

// The ordered records of a table's copy in memory, per mode: reopening a module
// does not sort 10,000 records again.
const ordonnees = new WeakMap<readonly Fiche[], Map<boolean, readonly Fiche[]>>();

/** A module's records of the current mode (training or not), newest change first. */
export async function lire_fiches_module(table: string, formation: boolean): Promise<readonly Fiche[]> {
  const fiches = await db.lireTableModule(table);
  const parMode = ordonnees.get(fiches) ?? new Map<boolean, readonly Fiche[]>();
  ordonnees.set(fiches, parMode);
  let resultat = parMode.get(formation);
  if (parMode.size === 0) noterFichesLues(table, fiches);
  if (!resultat) {
    resultat = ordonnerParModification(fichesVisibles(fiches, formation));
    parMode.set(formation, resultat);
  }
  return resultat;
}
