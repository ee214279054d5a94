// A record received from another device (a Wi-Fi pull, a synchronisation
// package): its content is the sender's, its metadata is this device's. Whether
// a record is a sample or a training record, when it was created, its version
// and its op_uuid decide what "Effacer les exemples", the counters and the sync
// rules do with it, so none of them is taken from the sender.
import type { Fiche } from './types';
import { ficheSimple } from './valeurs-fiche';

export const LONGUEUR_MAX_ID = 128;

// C0 controls, DEL and C1 controls.
const CONTROLES = /[\u0000-\u001f\u007f-\u009f]/;

/** A non-empty text of at most 128 characters without control characters. */
export function idFicheValide(id: unknown): id is string {
  return typeof id === 'string' && id !== '' && !CONTROLES.test(id) && [...id].length <= LONGUEUR_MAX_ID;
}

/** A record version: an integer from 0 to 2^53 − 1, so that adding one stays exact. */
export function versionValide(version: unknown): version is number {
  return Number.isSafeInteger(version) && (version as number) >= 0;
}

/** A stored record's version, 0 when it holds none that is valid. */
export const versionStockee = (fiche: Fiche | undefined): number =>
  versionValide(fiche?.version_enregistrement) ? fiche.version_enregistrement : 0;

export interface MetadonneesLocales {
  op_uuid: string;
  version: number;
  maintenant: string;
}

/**
 * The received record reduced to simple values, with every metadata member set
 * here: it stays a sample only if the stored record is one, is never a training
 * record, keeps the stored creation time.
 */
export function metadonneesLocales(recue: Fiche, stockee: Fiche | undefined, locales: MetadonneesLocales): Fiche {
  return ficheSimple({
    ...recue,
    op_uuid: locales.op_uuid,
    version_enregistrement: locales.version,
    cree_le: stockee?.cree_le ?? locales.maintenant,
    modifie_le: locales.maintenant,
    est_exemple: stockee?.est_exemple === true,
    est_formation: false,
  });
}
