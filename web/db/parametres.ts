// The identity record, kept whole under the `structure` key of `parametres`.
import type { Structure } from '../documents/identite';
import { db } from './base';
import { journaliser } from './journal';

const CLE_STRUCTURE = 'structure';

/** The stored identity as it is (possibly partial), or undefined. */
export async function lire_structure(): Promise<unknown> {
  return (await db.parametres.get(CLE_STRUCTURE))?.valeur;
}

export async function ecrire_structure(structure: Structure): Promise<void> {
  await db.parametres.put({ cle: CLE_STRUCTURE, valeur: structure });
}

/** Stores the identity and journals "MAJ_PARAMETRES", together. */
export function enregistrer_structure(structure: Structure, utilisateur: string): Promise<void> {
  return db.transaction('rw', [db.parametres, db.journal], async () => {
    await ecrire_structure(structure);
    await journaliser(utilisateur, 'MAJ_PARAMETRES', 'structure', structure.nomOrganisme);
  });
}
