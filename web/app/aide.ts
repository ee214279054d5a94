// What the help screen says about a module: its document and the fields a new
// record needs.
import type { DefinitionModule } from '../domaine/types';

/** The labels of the required fields, or the first four labels when none is required. */
export function libellesRequis(module: DefinitionModule): string {
  const requis = module.champs.filter((champ) => champ.obligatoire === true);
  return (requis.length > 0 ? requis : module.champs.slice(0, 4)).map((champ) => champ.libelle).join(', ');
}

export const documentAssocie = (module: DefinitionModule) => module.documents[0]?.nom ?? 'Document A4';
