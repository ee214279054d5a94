// Records of other modules as the module view sees them: the owner's table of the
// current mode, or in a collaborator's browser outside training the table received
// from the owner. The form lists the records a field links to; the delete
// confirmation counts the records that link to those being deleted.
import { lire_fiches_module } from '../db/fiches';
import { moduleParId } from '../domaine/catalogue';
import { modulesLiantVers, referencesVers, texteReferences } from '../domaine/liens-references';
import { estFicheFormation } from '../domaine/mode-formation';
import type { Fiche, IdModule } from '../domaine/types';
import type { TablesRecues } from '../wifi/collaborateur/types';

export async function fichesDuModule(module: IdModule, formation: boolean, recues?: TablesRecues): Promise<readonly Fiche[]> {
  const table = moduleParId(module)!.table;
  return recues ? (recues[table] ?? []).filter((fiche) => !estFicheFormation(fiche)) : lire_fiches_module(table, formation);
}

/** The sentence naming how many records refer to those being deleted, or null (none, or unreadable). */
export async function referencesSuppression(
  module: IdModule,
  supprimees: readonly Fiche[],
  formation: boolean,
  recues?: TablesRecues,
): Promise<string | null> {
  try {
    const liants = modulesLiantVers(module);
    const tables = new Map(await Promise.all(liants.map(async (liant) => [liant, await fichesDuModule(liant, formation, recues)] as const)));
    return texteReferences(referencesVers(module, supprimees, (liant) => tables.get(liant) ?? []));
  } catch {
    return null;
  }
}
