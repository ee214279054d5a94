// Figures that could mislead: cancelled records in the sums, a paid status with
// a balance still due.
import { formaterMontant } from './montants';

/** "Annulé", "Annulée", "annulation…": every status starting with "annul", whatever its case. */
export function estStatutAnnule(statut: unknown): boolean {
  return typeof statut === 'string' && statut.trim().toLowerCase().startsWith('annul');
}

const STATUT_PARTIEL = 'Paiement partiel';

/** Whether a status text says the record is settled ("Payé…", "…soldé"). */
function ditPaye(statut: string): boolean {
  const texte = statut.toLowerCase();
  return texte.includes('payé') || texte.includes('soldé');
}

/** The warning under the status field when a settled status leaves a balance due, or null. */
export function avertissementSolde(statut: unknown, reste: unknown, options: readonly string[], devise: string): string | null {
  const solde = Number(reste);
  if (typeof statut !== 'string' || !ditPaye(statut) || !Number.isFinite(solde) || solde <= 0) return null;
  const suggestion = options.includes(STATUT_PARTIEL) ? ` — choisir « ${STATUT_PARTIEL} » ?` : '';
  return `Solde restant : ${formaterMontant(solde, devise)}${suggestion}`;
}
