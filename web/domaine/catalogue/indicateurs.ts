// The figures above each list: the amounts first (a total, and the balance told
// from the landlord's side), then the records in the first status and all records.
import { estStatutAnnule } from '../avertissements';
import { nombreOuZero } from '../formules';
import type { DefinitionIndicateur, Fiche } from '../types';

/** Whether a module's balance is owed to the landlord (deposits, rents) or by him (works, taxes). */
export type SensSolde = 'a_recouvrer' | 'a_payer';

export const LIBELLES_SOLDE: Readonly<Record<SensSolde, string>> = {
  a_recouvrer: 'Reste à recouvrer',
  a_payer: 'Reste à payer',
};

/** The sum of a field over the records, each weighted by its share (whole by default); missing values count as 0. */
export function somme(fiches: readonly Fiche[], cle: string, part: (fiche: Fiche) => number = () => 1): number {
  return fiches.reduce((total, fiche) => total + nombreOuZero(fiche[cle]) * part(fiche), 0);
}

/** Cancelled records ("Annulé", "Annulée"…) count as records but not in the amounts. */
export const nonAnnulees = (fiches: readonly Fiche[]) => fiches.filter((fiche) => !estStatutAnnule(fiche.statut));

const majusculeInitiale = (texte: string) => texte.charAt(0).toUpperCase() + texte.slice(1);
const minusculeInitiale = (texte: string) => texte.charAt(0).toLowerCase() + texte.slice(1);

// "total" as a word of its own, whatever its case ("Coût total", "TOTAL TTC", not "totalité").
const DIT_TOTAL = /(?:^|[^\p{L}\p{N}_])total(?:$|[^\p{L}\p{N}_])/iu;

/** "Total dépôt exigé" from "Dépôt exigé"; a label that already says "total" is kept, capitalised. */
export function libelleTotal(libelleChamp: string): string {
  const texte = libelleChamp.trim();
  return DIT_TOTAL.test(texte) ? majusculeInitiale(texte) : `Total ${minusculeInitiale(texte)}`;
}

/** The sum of the computed totals and the sum of the balances, named for the side the balance is owed to. */
export function indicateursMontants(libelleTotalChamp: string, sens: SensSolde): DefinitionIndicateur[] {
  return [
    { libelle: libelleTotal(libelleTotalChamp), estMontant: true, formule: (fiches) => somme(nonAnnulees(fiches), 'montant_total') },
    { libelle: LIBELLES_SOLDE[sens], estMontant: true, formule: (fiches) => somme(nonAnnulees(fiches), 'reste_a_payer') },
  ];
}

/** The records in the module's first status, and all records. */
export function indicateursComptes(nomCourt: string, premierStatut: string): DefinitionIndicateur[] {
  return [
    { libelle: `${nomCourt} (${premierStatut})`, formule: (fiches) => fiches.filter((fiche) => fiche.statut === premierStatut).length },
    { libelle: `Total ${nomCourt.toLowerCase()}`, formule: (fiches) => fiches.length },
  ];
}
