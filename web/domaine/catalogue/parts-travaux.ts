// Works are paid by the landlord, by the tenant, half each, or out of the
// tenant's deposit ("Qui paie ?"): the landlord's figures count his share only,
// and the tenant's share and the deposit deductions are shown apart.
import type { DefinitionIndicateur, Fiche } from '../types';
import { LIBELLES_SOLDE, nonAnnulees, somme, type SensSolde } from './indicateurs';

/** The fractions of a record's cost borne by the landlord, by the tenant and by the deposit; they add up to 1. */
export interface PartsImputation {
  bailleur: number;
  locataire: number;
  caution: number;
}

const sansAccents = (texte: string) => texte.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();

/**
 * The shares of an imputation text. An unknown or empty one (an imported
 * record, say) is the landlord's: his figures then never understate what he owes.
 */
export function partsImputation(imputation: unknown): PartsImputation {
  const texte = typeof imputation === 'string' ? sansAccents(imputation) : '';
  if (texte.includes('partag')) return { bailleur: 0.5, locataire: 0.5, caution: 0 };
  if (texte.includes('caution') || texte.includes('depot')) return { bailleur: 0, locataire: 0, caution: 1 };
  if (texte.includes('locataire')) return { bailleur: 0, locataire: 1, caution: 0 };
  return { bailleur: 1, locataire: 0, caution: 0 };
}

const part = (qui: keyof PartsImputation) => (fiche: Fiche) => partsImputation(fiche.imputation)[qui];

const sommeParts = (cle: string, qui: keyof PartsImputation) => (fiches: readonly Fiche[]) =>
  somme(nonAnnulees(fiches), cle, part(qui));

/** The landlord's cost and what he still owes, then the tenant's share and what was kept from deposits. */
export function indicateursTravaux(sens: SensSolde): DefinitionIndicateur[] {
  return [
    { libelle: 'Coût à la charge du bailleur', estMontant: true, formule: sommeParts('montant_total', 'bailleur') },
    { libelle: LIBELLES_SOLDE[sens], estMontant: true, formule: sommeParts('reste_a_payer', 'bailleur') },
    { libelle: 'Part du locataire', estMontant: true, formule: sommeParts('montant_total', 'locataire') },
    { libelle: 'Retenu sur caution', estMontant: true, formule: sommeParts('montant_total', 'caution') },
  ];
}
