// What the conflict dialog compares: one row per field of either record.
import { estMontant, formaterMontant } from '../domaine/montants';
import { MODULES } from '../domaine/catalogue';
import { CHAMPS_METADONNEES, type Fiche } from '../domaine/types';

export interface LigneConflit {
  cle: string;
  libelle: string;
  local: string;
  distant: string;
  differe: boolean;
}

const texteValeur = (valeur: unknown): string =>
  valeur === undefined || valeur === null || valeur === '' ? '—' : typeof valeur === 'object' ? JSON.stringify(valeur) : String(valeur);

export const moduleDeTable = (table: string) => MODULES.find((module) => module.table === table);

export function versionDe(fiche: Fiche): number {
  return Number(fiche.version_enregistrement) || 1;
}

/**
 * The local record's properties first, then those only in the other; metadata left
 * out. Amounts read as elsewhere ("150 000 FCFA"); whether a row differs is
 * decided on the stored values.
 */
export function lignesConflit(table: string, local: Fiche, distant: Fiche, devise = 'FCFA'): LigneConflit[] {
  const module = moduleDeTable(table);
  const cles = [...new Set([...Object.keys(local), ...Object.keys(distant)])].filter((cle) => !(CHAMPS_METADONNEES as readonly string[]).includes(cle));
  return cles.map((cle) => {
    const champ = module?.champs.find((c) => c.cle === cle);
    const l = texteValeur(local[cle]);
    const d = texteValeur(distant[cle]);
    const montant = champ !== undefined && estMontant(cle, champ.type);
    const afficher = (valeur: unknown, texte: string) => (montant && texte !== '—' ? formaterMontant(valeur, devise) : texte);
    return { cle, libelle: champ?.libelle ?? cle, local: afficher(local[cle], l), distant: afficher(distant[cle], d), differe: l !== d };
  });
}
