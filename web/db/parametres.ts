// The identity record, kept whole under the `structure` key of `parametres`.
import { structureEnVigueur, type Structure } from '../documents/identite';
import { db } from './base';
import { journaliser } from './journal';

const CLE_STRUCTURE = 'structure';

/** The stored identity rebuilt over the defaults (see `structureEnVigueur`), or undefined when none is stored. */
export async function lire_structure(): Promise<Structure | undefined> {
  const ligne = await db.parametres.get(CLE_STRUCTURE);
  return ligne === undefined ? undefined : structureEnVigueur(ligne.valeur);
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
