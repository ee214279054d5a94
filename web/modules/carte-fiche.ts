// What a record's card shows on a phone: its code, its main text, a second text
// that tells like records apart (a rent's period, a lease's dwelling), the module's
// main amount and its status; the other columns stay in the table of wider screens.
import type { EstMontant } from '../domaine/liste';
import type { DefinitionModule } from '../domaine/types';

export type RoleCarte = 'code' | 'texte' | 'detail' | 'montant' | 'statut';

/** The card role of each list column that a phone card keeps. */
export function rolesCarte(module: DefinitionModule, estMontant: EstMontant): ReadonlyMap<string, RoleCarte> {
  const champs = new Map(module.champs.map((champ) => [champ.cle, champ]));
  const roles = new Map<string, RoleCarte>();
  const [premiere, ...autres] = module.colonnes;
  if (premiere !== undefined) roles.set(premiere, 'code');
  const texte = autres.find((cle) => champs.get(cle)?.type === 'texte') ?? autres[0];
  if (texte !== undefined) roles.set(texte, 'texte');
  const detail = autres.find((cle) => cle !== texte && ['texte', 'select'].includes(champs.get(cle)?.type ?? ''));
  if (detail !== undefined) roles.set(detail, 'detail');
  const montant = autres.find((cle) => {
    const champ = champs.get(cle);
    return champ !== undefined && estMontant(cle, champ.type);
  });
  if (montant !== undefined && !roles.has(montant)) roles.set(montant, 'montant');
  const statut = autres.find((cle) => champs.get(cle)?.type === 'statut');
  if (statut !== undefined && !roles.has(statut)) roles.set(statut, 'statut');
  return roles;
}

/** The status shown on the card by its own badge when no list column shows it. */
export function cleStatutCarte(module: DefinitionModule): string | null {
  const statut = module.champs.find((champ) => champ.type === 'statut');
  return statut && !module.colonnes.includes(statut.cle) ? statut.cle : null;
}
