// What a rent record's document is: a "Quittance de loyer" only for a rent paid in
// full (it discharges the tenant), else a "Reçu de paiement partiel" that states
// what is still due; a cancelled record's document says so across the page.
import { estStatutAnnule } from './avertissements';
import { resteAPayer } from './formules';
import { formaterMontant } from './montants';
import { montantEnLettres } from './montant-en-lettres';
import type { Fiche } from './types';
import { nombreValeur, texteValeur } from './valeurs-fiche';

export type NatureRecu = 'quittance' | 'recu-partiel';

export const TITRES_RECU: Readonly<Record<NatureRecu, string>> = {
  quittance: 'Quittance de loyer',
  'recu-partiel': 'Reçu de paiement partiel',
};

const PREFIXES_FICHIER: Readonly<Record<NatureRecu, string>> = { quittance: 'quittance', 'recu-partiel': 'recu-partiel' };

export const FILIGRANE_ANNULE = 'ANNULÉ';

const minuscules = (valeur: unknown) => texteValeur(valeur).trim().toLowerCase();

/** A receipt only when money was received, nothing is left due and the status is not a partial, late or cancelled one. */
export function natureRecu(fiche: Fiche): NatureRecu {
  const statut = minuscules(fiche.statut);
  const soldee = nombreValeur(fiche.montant_verse) > 0 && resteAPayer(fiche) === 0 && !statut.includes('partiel') && !statut.includes('retard') && !estStatutAnnule(fiche.statut);
  return soldee ? 'quittance' : 'recu-partiel';
}

/** A rent's status by its amounts: paid in full, part paid, or nothing received yet. */
export function statutLoyerSelonMontants(fiche: Fiche): string {
  const verse = nombreValeur(fiche.montant_verse);
  if (!(verse > 0)) return 'En retard / Arriéré';
  return resteAPayer(fiche) === 0 ? 'Payé — Quittance émise' : 'Paiement partiel';
}

/** "quittance-LOY-2026-0004-awa-diallo-decembre-2026": what the file holds, in plain characters. */
export function nomFichierRecu(fiche: Fiche, locataire: string): string {
  const morceaux = [PREFIXES_FICHIER[natureRecu(fiche)], fiche.code_quittance, locataire, fiche.periode_loyer]
    .map((morceau) => texteValeur(morceau).normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, ''))
    .filter(Boolean);
  return morceaux.join('-');
}

export interface PartiesRecu {
  /** The landlord who signs ("Mme Awa Kone"), empty when unknown. */
  readonly signataire: string;
  readonly locataire: string;
  readonly logement: string;
  readonly devise: string;
}

const enLettres = (montant: number, devise: string) =>
  `${montantEnLettres(montant)} ${devise === 'FCFA' ? 'francs CFA' : devise}`;

/** The acknowledgement, in the landlord's words. */
export function declarationRecu(fiche: Fiche, parties: PartiesRecu): string[] {
  const verse = nombreValeur(fiche.montant_verse);
  const montant = Number.isFinite(verse) ? verse : 0;
  const periode = texteValeur(fiche.periode_loyer).trim() || 'la période indiquée';
  const qui = parties.signataire.trim() || '________________';
  const debut =
    `Je soussigné(e) ${qui}, bailleur, reconnais avoir reçu de ${parties.locataire || '________________'} la somme de ` +
    `${formaterMontant(montant, parties.devise)} (${enLettres(montant, parties.devise)}) au titre du loyer de ${periode}` +
    (parties.logement ? ` pour le logement ${parties.logement}` : '');
  if (natureRecu(fiche) === 'quittance') return [`${debut}, et lui en donne quittance, sous réserve de tous mes droits.`];
  return [`${debut}. Ce paiement est partiel : le loyer de cette période n'est pas soldé.`];
}

/**
 * The payment of what a partial payment left due: a new record on the same lease
 * and period, for the rest, received on `date` ("JJ/MM/AAAA"); null when nothing is
 * left due or the record is cancelled. The first payment keeps its date and amount.
 */
export function encaissementDuSolde(fiche: Fiche, date: string): Fiche | null {
  const reste = resteAPayer(fiche);
  if (reste <= 0 || estStatutAnnule(fiche.statut)) return null;
  const repris = ['code_bail', 'logement_locataire', 'periode_loyer', 'date_echeance'].filter((cle) => texteValeur(fiche[cle]).trim() !== '');
  return {
    ...Object.fromEntries(repris.map((cle) => [cle, fiche[cle]])),
    quantite: 1,
    prix_unitaire: reste,
    montant_verse: reste,
    date_paiement: date,
    observations: `Solde de ${texteValeur(fiche.code_quittance)}`,
  };
}

/** "Reste dû : 40 000 FCFA" for a partial payment, nothing for a receipt. */
export function mentionResteDu(fiche: Fiche, devise: string): string | undefined {
  return natureRecu(fiche) === 'recu-partiel' ? `Reste dû : ${formaterMontant(resteAPayer(fiche), devise)}` : undefined;
}
