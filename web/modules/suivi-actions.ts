// The rent record a ledger row starts: linked to its lease, the rent and today's
// date filled, for the oldest month still owed when the lease is late.
import { isoVersFr } from '../domaine/dates';
import { libelleMois, type LigneSuivi } from '../domaine/grand-livre';
import type { Fiche } from '../domaine/types';

export function nouvelEncaissement(ligne: LigneSuivi, aujourdhui: string): Fiche {
  const echeance = ligne.retardDepuis;
  return {
    code_bail: ligne.codeBail,
    logement_locataire: [ligne.locataire, ligne.logement].filter(Boolean).join(' — '),
    quantite: 1,
    prix_unitaire: ligne.loyerMensuel,
    date_paiement: isoVersFr(aujourdhui),
    periode_loyer: libelleMois((echeance ?? aujourdhui).slice(0, 7)),
    ...(echeance ? { date_echeance: isoVersFr(echeance) } : {}),
  };
}
