// The rent ledger of a month as a landscape A4 document: one row per lease and
// the month's figures in the last row.
import type { DemandeDocument } from '../documents/demande-document';
import type { Structure } from '../documents/identite';
import { dateDuJour, isoVersFr } from '../domaine/dates';
import { libelleMois, type SuiviLoyers } from '../domaine/grand-livre';
import { formaterMontant } from '../domaine/montants';

export const ENTETES_SUIVI = ['N° bail', 'Locataire', 'Logement', 'Loyer mensuel', 'Dû ce mois', 'Payé ce mois', 'Solde', 'En retard depuis', 'État', 'Dernière relance'];

/** "12/11/2026 (32 j)", or empty when the lease is not late. */
export function texteRetard(retardDepuis: string | null, jours: number): string {
  return retardDepuis ? `${isoVersFr(retardDepuis)} (${jours} j)` : '';
}

/** "75 %", or "—" when nothing is expected. */
export const texteTaux = (taux: number | null) => (taux === null ? '—' : `${taux} %`);

export function demandeSuivi(suivi: SuiviLoyers, structure: Structure): DemandeDocument {
  const m = (valeur: number) => formaterMontant(valeur, structure.devise);
  const lignes = suivi.lignes.map((ligne) => [
    ligne.codeBail,
    ligne.locataire,
    ligne.logement,
    m(ligne.loyerMensuel),
    m(ligne.duCeMois),
    m(ligne.payeCeMois),
    m(ligne.solde),
    texteRetard(ligne.retardDepuis, ligne.joursRetard),
    ligne.etat,
    ligne.derniereRelance ? isoVersFr(ligne.derniereRelance) : '',
  ]);
  const total = ['Total', '', '', '', m(suivi.attendu), m(suivi.encaisse), `Arriérés : ${m(suivi.arrieres)}`, '', `Taux : ${texteTaux(suivi.taux)}`, ''];
  return {
    titre: `Suivi des loyers — ${libelleMois(suivi.date.slice(0, 7))} (au ${isoVersFr(suivi.date)})`,
    dateDocument: dateDuJour(),
    structure,
    entetes: ENTETES_SUIVI,
    lignes: [...lignes, total],
    alignements: ENTETES_SUIVI.map((_, rang) => (rang >= 3 && rang <= 6 ? 'right' : 'left')),
    signable: true,
    orientation: 'landscape',
    typeDocument: 'liste',
  };
}
