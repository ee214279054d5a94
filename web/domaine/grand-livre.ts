// The rent ledger: for a date, what each lease has fallen due since its entry,
// what was paid against it, and since when it is late. Payments settle the oldest
// due dates first. Dates are ISO texts ("2026-12-14"); records are read as stored.
import { estStatutAnnule } from './avertissements';
import { NOMS_MOIS } from './calendrier';
import { validerDateFr } from './dates';
import type { Fiche } from './types';
import { nombreValeur, texteValeur } from './valeurs-fiche';

export const STATUT_BAIL_SORTI = 'Sorti — Caution restituée';
export const STATUT_RELANCE = 'Relance envoyée';

export type EtatSuivi = 'À jour' | 'Avance' | 'En retard';

export interface LigneSuivi {
  /** The lease record's id. */
  readonly idBail: string;
  readonly codeBail: string;
  readonly locataire: string;
  readonly logement: string;
  readonly loyerMensuel: number;
  /** Due dates of the date's month, up to the date. */
  readonly duCeMois: number;
  /** Payments dated in the date's month, up to the date. */
  readonly payeCeMois: number;
  /** All due dates up to the date, less all payments up to it: negative is a credit. */
  readonly solde: number;
  /** The oldest due date not fully covered, when the balance is positive. */
  readonly retardDepuis: string | null;
  readonly joursRetard: number;
  readonly etat: EtatSuivi;
  /** The latest linked record whose status says a reminder was sent, at its date. */
  readonly derniereRelance: string | null;
}

export interface SuiviLoyers {
  readonly date: string;
  readonly lignes: readonly LigneSuivi[];
  readonly attendu: number;
  readonly encaisse: number;
  /** Collected over expected this month in whole percent; null when nothing is expected. */
  readonly taux: number | null;
  readonly arrieres: number;
  /** The ids of the rent records linked to no lease (cancelled ones apart). */
  readonly idsNonRattaches: readonly string[];
}

const JOUR_MS = 86_400_000;

/** A stored date ("14/12/2026") as ISO text, or null when it is empty or not a date. */
export function isoFiche(valeur: unknown): string | null {
  const texte = texteValeur(valeur).trim();
  if (texte === '') return null;
  const lue = validerDateFr(texte);
  return lue.valide ? lue.iso : null;
}

const partiesIso = (iso: string) => iso.split('-').map(Number) as [number, number, number];
const versIso = (annee: number, mois: number, jour: number) =>
  `${String(annee).padStart(4, '0')}-${String(mois).padStart(2, '0')}-${String(jour).padStart(2, '0')}`;
const dernierJour = (annee: number, mois: number) => new Date(Date.UTC(annee, mois, 0)).getUTCDate();
const numeroJour = (iso: string) => {
  const [annee, mois, jour] = partiesIso(iso);
  return Date.UTC(annee, mois - 1, jour) / JOUR_MS;
};

/** The last day of the month of `iso`. */
export function finDeMois(iso: string): string {
  const [annee, mois] = partiesIso(iso);
  return versIso(annee, mois, dernierJour(annee, mois));
}

/** "Décembre 2026" for "2026-12". */
export function libelleMois(mois: string): string {
  const [annee, numero] = mois.split('-').map(Number) as [number, number];
  return `${NOMS_MOIS[numero - 1] ?? ''} ${annee}`;
}

/** The ledger's date for a month ("2026-12"): today in the current month, else the month's last day. */
export function dateDuSuivi(mois: string, aujourdhui: string): string {
  return aujourdhui.startsWith(mois) ? aujourdhui : finDeMois(`${mois}-01`);
}

/** The months the ledger offers, newest first: from the earliest lease entry (a year back at least, ten at most) to the current month. */
export function moisProposes(baux: readonly Fiche[], aujourdhui: string): string[] {
  const [annee, mois] = partiesIso(aujourdhui);
  const rangDe = (iso: string) => {
    const [a, m] = partiesIso(iso);
    return a * 12 + m - 1;
  };
  const dernier = annee * 12 + mois - 1;
  const entrees = baux.map((bail) => isoFiche(bail.date_entree)).filter((d): d is string => d !== null && d <= aujourdhui);
  const premier = Math.max(Math.min(dernier - 12, ...entrees.map(rangDe)), dernier - 120);
  return Array.from({ length: dernier - premier + 1 }, (_, i) => {
    const rang = dernier - i;
    return versIso(Math.floor(rang / 12), (rang % 12) + 1, 1).slice(0, 7);
  });
}

/**
 * A lease's due dates up to `jusquAu`: the entry's day in each month from the
 * entry's month on, the month's last day when the month is shorter.
 */
export function echeances(entree: string, jusquAu: string): string[] {
  const [annee0, mois0, jour0] = partiesIso(entree);
  const dates: string[] = [];
  for (let rang = 0; ; rang++) {
    const annee = annee0 + Math.floor((mois0 - 1 + rang) / 12);
    const mois = ((mois0 - 1 + rang) % 12) + 1;
    const date = versIso(annee, mois, Math.min(jour0, dernierJour(annee, mois)));
    if (date > jusquAu) return dates;
    dates.push(date);
  }
}

const codeDe = (fiche: Fiche, cle: string) => texteValeur(fiche[cle]).trim();
const montant = (valeur: unknown) => {
  const nombre = nombreValeur(valeur);
  return Number.isFinite(nombre) ? nombre : 0;
};

/** Whether a lease counts at `date`: entered by then and not closed. */
export function bailEnCours(bail: Fiche, date: string): boolean {
  const entree = isoFiche(bail.date_entree);
  return entree !== null && entree <= date && texteValeur(bail.statut).trim() !== STATUT_BAIL_SORTI;
}

/** The date a rent record counts at: its payment date, else its due date. */
export const datePaiement = (loyer: Fiche): string | null => isoFiche(loyer.date_paiement) ?? isoFiche(loyer.date_echeance);

function ligneBail(bail: Fiche, paiements: readonly Fiche[], date: string): LigneSuivi {
  const loyerMensuel = montant(bail.prix_unitaire);
  const dues = echeances(isoFiche(bail.date_entree)!, date);
  const moisCourant = date.slice(0, 7);
  const comptes = paiements.filter((paiement) => !estStatutAnnule(paiement.statut));
  const datees = comptes.map((paiement) => ({ paiement, date: datePaiement(paiement) }));
  // A record with no date at all is money received: it counts, but in no month.
  const jusquA = datees.filter((d) => d.date === null || d.date <= date);
  const paye = jusquA.reduce((total, d) => total + montant(d.paiement.montant_verse), 0);
  const payeCeMois = jusquA
    .filter((d) => d.date?.startsWith(moisCourant))
    .reduce((total, d) => total + montant(d.paiement.montant_verse), 0);
  const solde = dues.length * loyerMensuel - paye;

  let reste = paye;
  let retardDepuis: string | null = null;
  for (const due of dues) {
    if (reste >= loyerMensuel) reste -= loyerMensuel;
    else {
      retardDepuis = due;
      break;
    }
  }
  if (solde <= 0) retardDepuis = null;
  const relances = paiements
    .filter((paiement) => texteValeur(paiement.statut).trim() === STATUT_RELANCE)
    .map(datePaiement)
    .filter((d): d is string => d !== null && d <= date)
    .sort();
  return {
    idBail: texteValeur(bail.id),
    codeBail: codeDe(bail, 'code_bail'),
    locataire: texteValeur(bail.locataire_nom).trim(),
    logement: texteValeur(bail.logement_occupe).trim(),
    loyerMensuel,
    duCeMois: dues.filter((due) => due.startsWith(moisCourant)).length * loyerMensuel,
    payeCeMois,
    solde,
    retardDepuis,
    joursRetard: retardDepuis === null ? 0 : numeroJour(date) - numeroJour(retardDepuis),
    etat: solde > 0 ? 'En retard' : solde < 0 ? 'Avance' : 'À jour',
    derniereRelance: relances.at(-1) ?? null,
  };
}

/** Groups records by the code they hold in `cle` (records without one apart). */
function parCode(fiches: readonly Fiche[], cle: string): Map<string, Fiche[]> {
  const groupes = new Map<string, Fiche[]>();
  for (const fiche of fiches) {
    const code = codeDe(fiche, cle);
    if (code === '') continue;
    const groupe = groupes.get(code);
    if (groupe) groupe.push(fiche);
    else groupes.set(code, [fiche]);
  }
  return groupes;
}

/** The ledger at `date` (ISO) of the leases, from the rent records linked to them by `code_bail`. */
export function suiviLoyers(baux: readonly Fiche[], loyers: readonly Fiche[], date: string): SuiviLoyers {
  const paiementsParBail = parCode(loyers, 'code_bail');
  const codesBaux = new Set(baux.map((bail) => codeDe(bail, 'code_bail')).filter(Boolean));
  const lignes = baux
    .filter((bail) => bailEnCours(bail, date))
    .map((bail) => ligneBail(bail, paiementsParBail.get(codeDe(bail, 'code_bail')) ?? [], date))
    .sort((a, b) => b.solde - a.solde || a.codeBail.localeCompare(b.codeBail, 'fr'));
  const attendu = lignes.reduce((total, ligne) => total + ligne.duCeMois, 0);
  const encaisse = lignes.reduce((total, ligne) => total + ligne.payeCeMois, 0);
  return {
    date,
    lignes,
    attendu,
    encaisse,
    taux: attendu > 0 ? Math.round((encaisse / attendu) * 100) : null,
    arrieres: lignes.reduce((total, ligne) => total + Math.max(0, ligne.solde), 0),
    idsNonRattaches: loyers
      .filter((loyer) => !estStatutAnnule(loyer.statut) && !codesBaux.has(codeDe(loyer, 'code_bail')))
      .map((loyer) => texteValeur(loyer.id)),
  };
}
