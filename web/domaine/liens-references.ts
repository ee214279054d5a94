// The records that refer to properties or leases about to be deleted: the delete
// confirmation names how many there are. They keep their text and code as they are.
import { moduleParId } from './catalogue';
import { LIENS_MODULES } from './liens';
import type { Fiche, IdModule } from './types';
import { texteValeur } from './valeurs-fiche';

export interface ReferencesModule {
  readonly module: IdModule;
  readonly nombre: number;
}

/** The modules whose records can link to records of `cible`. */
export const modulesLiantVers = (cible: IdModule): IdModule[] =>
  LIENS_MODULES.filter(([, lien]) => lien.cible.module === cible).map(([module]) => module);

/**
 * Per linking module, how many of its records carry the code of one of the
 * records of `cible` being deleted; modules with none are left out.
 */
export function referencesVers(
  cible: IdModule,
  supprimees: readonly Fiche[],
  fichesDe: (module: IdModule) => readonly Fiche[],
): ReferencesModule[] {
  const resultat: ReferencesModule[] = [];
  for (const [module, lien] of LIENS_MODULES) {
    if (lien.cible.module !== cible) continue;
    const codes = new Set(supprimees.map((fiche) => texteValeur(fiche[lien.cible.code]).trim()).filter((code) => code !== ''));
    const nombre = fichesDe(module).filter((fiche) => codes.has(texteValeur(fiche[lien.code]).trim())).length;
    if (nombre > 0) resultat.push({ module, nombre });
  }
  return resultat;
}

/** "3 fiches y font référence (Locataires : 2, Travaux : 1). …", or null when none does. */
export function texteReferences(references: readonly ReferencesModule[]): string | null {
  const total = references.reduce((somme, r) => somme + r.nombre, 0);
  if (total === 0) return null;
  const detail = references.map((r) => `${moduleParId(r.module)?.nomCourt ?? r.module} : ${r.nombre}`).join(', ');
  return total === 1
    ? `1 fiche y fait référence (${detail}). Elle gardera le texte saisi, sans lien.`
    : `${total} fiches y font référence (${detail}). Elles garderont le texte saisi, sans lien.`;
}
