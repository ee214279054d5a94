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
  /** The tenant's "Téléphone / WhatsApp" as typed. */
  readonly telephone: string;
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

/** A rent record as the ledger reads it: parsed once, whatever the date asked. */
interface Paiement {
  readonly montant: number;
  /** Null for a record with no date at all: money received, counted in no month. */
  readonly date: string | null;
  readonly relance: boolean;
}

/** A lease as the ledger reads it. */
interface BailLu {
  readonly fiche: Fiche;
  readonly code: string;
  readonly entree: string | null;
  readonly sorti: boolean;
  readonly loyerMensuel: number;
  readonly paiements: readonly Paiement[];
}

/** The leases and their rent records read once; `suiviAu` then computes any date from it. */
export interface SuiviPrepare {
  readonly baux: readonly BailLu[];
  readonly idsNonRattaches: readonly string[];
}

function ligneBail(bail: BailLu, date: string): LigneSuivi {
  const { loyerMensuel } = bail;
  const dues = echeances(bail.entree!, date);
  const moisCourant = date.slice(0, 7);
  let paye = 0;
  let payeCeMois = 0;
  let derniereRelance: string | null = null;
  for (const paiement of bail.paiements) {
    if (paiement.date !== null && paiement.date > date) continue;
    if (paiement.relance && paiement.date !== null && (derniereRelance === null || paiement.date > derniereRelance)) derniereRelance = paiement.date;
    paye += paiement.montant;
    if (paiement.date?.startsWith(moisCourant)) payeCeMois += paiement.montant;
  }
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
  return {
    idBail: texteValeur(bail.fiche.id),
    codeBail: bail.code,
    locataire: texteValeur(bail.fiche.locataire_nom).trim(),
    logement: texteValeur(bail.fiche.logement_occupe).trim(),
    telephone: texteValeur(bail.fiche.telephone_locataire).trim(),
    loyerMensuel,
    duCeMois: dues.filter((due) => due.startsWith(moisCourant)).length * loyerMensuel,
    payeCeMois,
    solde,
    retardDepuis,
    joursRetard: retardDepuis === null ? 0 : numeroJour(date) - numeroJour(retardDepuis),
    etat: solde > 0 ? 'En retard' : solde < 0 ? 'Avance' : 'À jour',
    derniereRelance,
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

/** Reads the leases and the rent records linked to them by `code_bail` (cancelled records left out). */
export function preparerSuivi(baux: readonly Fiche[], loyers: readonly Fiche[]): SuiviPrepare {
  const comptes = loyers.filter((loyer) => !estStatutAnnule(loyer.statut));
  const paiementsParBail = parCode(comptes, 'code_bail');
  const lus = baux.map((fiche): BailLu => {
    const code = codeDe(fiche, 'code_bail');
    return {
      fiche,
      code,
      entree: isoFiche(fiche.date_entree),
      sorti: texteValeur(fiche.statut).trim() === STATUT_BAIL_SORTI,
      loyerMensuel: montant(fiche.prix_unitaire),
      paiements: (paiementsParBail.get(code) ?? []).map((loyer) => ({
        montant: montant(loyer.montant_verse),
        date: datePaiement(loyer),
        relance: texteValeur(loyer.statut).trim() === STATUT_RELANCE,
      })),
    };
  });
  const codesBaux = new Set(lus.map((bail) => bail.code).filter(Boolean));
  return { baux: lus, idsNonRattaches: comptes.filter((loyer) => !codesBaux.has(codeDe(loyer, 'code_bail'))).map((loyer) => texteValeur(loyer.id)) };
}

/** The ledger at `date` (ISO) of prepared leases: those entered by then and not closed. */
export function suiviAu(prepare: SuiviPrepare, date: string): SuiviLoyers {
  const lignes = prepare.baux
    .filter((bail) => bail.entree !== null && bail.entree <= date && !bail.sorti)
    .map((bail) => ligneBail(bail, date))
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
    idsNonRattaches: prepare.idsNonRattaches,
  };
}

/** The ledger at `date` (ISO) of the leases, from the rent records linked to them by `code_bail`. */
export function suiviLoyers(baux: readonly Fiche[], loyers: readonly Fiche[], date: string): SuiviLoyers {
  return suiviAu(preparerSuivi(baux, loyers), date);
}
