// Accounts and the first set-up of the device.
import type { Structure } from '../documents/identite';
import type { Compte } from '../security/compte';
import { db } from './base';
import { journaliser } from './journal';
import { ecrire_structure } from './parametres';

export async function lire_comptes(): Promise<Compte[]> {
  return (await db.comptes.toArray()) as unknown as Compte[];
}

/**
 * The first set-up: the owner's account, the identity and the "INITIALISATION"
 * journal entry, committed together.
 */
export function initialiser_appareil(compte: Compte, structure: Structure): Promise<void> {
  return db.transaction('rw', [db.comptes, db.parametres, db.journal], async () => {
    await db.comptes.add({ ...compte });
    await ecrire_structure(structure);
    await journaliser(compte.identifiant, 'INITIALISATION', 'appareil_maitre', structure.nomOrganisme);
  });
}
