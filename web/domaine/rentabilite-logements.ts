// What each property earned in a year: rents collected on its leases, less the
// works the landlord paid (his share) and the taxes and insurance, with the
// months it was let. Amounts that name no property are totalled apart.
import { bailEnCours, datePaiement, isoFiche, STATUT_BAIL_SORTI } from './grand-livre';
import { partsImputation } from './catalogue/parts-travaux';
import { estStatutAnnule } from './avertissements';
import type { Fiche } from './types';
import { nombreValeur, texteValeur } from './valeurs-fiche';

export interface MontantsLogement {
  readonly loyers: number;
  readonly travaux: number;
  readonly taxes: number;
  readonly net: number;
}

export interface LigneRentabilite extends MontantsLogement {
  readonly codeBien: string;
  readonly designation: string;
  /** Months of the year with a lease running, 0 to 12. */
  readonly moisOccupes: number;
}

export interface RentabiliteAnnee {
  readonly annee: number;
  readonly lignes: readonly LigneRentabilite[];
  readonly total: MontantsLogement;
  /** Rents, works and taxes of the year that name no known property. */
  readonly nonRattache: MontantsLogement;
}

export interface RegistresRentabilite {
  readonly biens: readonly Fiche[];
  readonly baux: readonly Fiche[];
  readonly loyers: readonly Fiche[];
  readonly travaux: readonly Fiche[];
  readonly fiscal: readonly Fiche[];
}

// Module-5 categories that are a cost of the property (tax, land tax, insurance).
const CATEGORIES_CHARGES = ['impôt', 'taxe', 'assurance'];

const texte = (valeur: unknown) => texteValeur(valeur).trim();
const montant = (valeur: unknown) => {
  const nombre = nombreValeur(valeur);
  return Number.isFinite(nombre) ? nombre : 0;
};
const dansAnnee = (iso: string | null, annee: number) => iso?.startsWith(`${annee}-`) === true;
const montants = (loyers: number, travaux: number, taxes: number): MontantsLogement => ({ loyers, travaux, taxes, net: loyers - travaux - taxes });

/** Whether a lease runs during the month `annee-mois`: entered by its end, and not closed before it starts. */
function bailCouvreMois(bail: Fiche, annee: number, mois: number): boolean {
  const debut = `${annee}-${String(mois).padStart(2, '0')}-01`;
  const fin = `${annee}-${String(mois).padStart(2, '0')}-${new Date(Date.UTC(annee, mois, 0)).getUTCDate()}`;
  if (texte(bail.statut) !== STATUT_BAIL_SORTI) return bailEnCours(bail, fin);
  // A closed lease ran from its entry to its term.
  const entree = isoFiche(bail.date_entree);
  const terme = isoFiche(bail.date_echeance_bail);
  return entree !== null && entree <= fin && terme !== null && terme >= debut;
}

/** Sums `valeur` of the records by the property code `codeDe` gives ('' for none). */
function sommeParBien<T>(elements: readonly T[], codeDe: (element: T) => string, valeur: (element: T) => number): Map<string, number> {
  const sommes = new Map<string, number>();
  for (const element of elements) {
    const code = codeDe(element);
    sommes.set(code, (sommes.get(code) ?? 0) + valeur(element));
  }
  return sommes;
}

/** Each property's year, from the records linked to it by `code_bien` (rents through their lease). */
export function rentabiliteParLogement(registres: RegistresRentabilite, annee: number): RentabiliteAnnee {
  const codes = new Set(registres.biens.map((bien) => texte(bien.code_bien)).filter(Boolean));
  const connu = (code: string) => (codes.has(code) ? code : '');
  const bienDuBail = new Map(registres.baux.map((bail) => [texte(bail.code_bail), texte(bail.code_bien)]));

  const loyers = sommeParBien(
    registres.loyers.filter((loyer) => !estStatutAnnule(loyer.statut) && dansAnnee(datePaiement(loyer), annee)),
    (loyer) => connu(bienDuBail.get(texte(loyer.code_bail)) ?? ''),
    (loyer) => montant(loyer.montant_verse),
  );
  const travaux = sommeParBien(
    registres.travaux.filter((fiche) => !estStatutAnnule(fiche.statut) && dansAnnee(isoFiche(fiche.date_intervention), annee)),
    (fiche) => connu(texte(fiche.code_bien)),
    (fiche) => montant(fiche.montant_verse) * partsImputation(fiche.imputation).bailleur,
  );
  const taxes = sommeParBien(
    registres.fiscal.filter(
      (fiche) =>
        !estStatutAnnule(fiche.statut) &&
        dansAnnee(isoFiche(fiche.date_operation), annee) &&
        CATEGORIES_CHARGES.some((mot) => texte(fiche.categorie_fiscale).toLowerCase().includes(mot)),
    ),
    (fiche) => connu(texte(fiche.code_bien)),
    (fiche) => montant(fiche.montant_verse),
  );

  const lignes = registres.biens
    .filter((bien) => texte(bien.code_bien) !== '')
    .map((bien): LigneRentabilite => {
      const codeBien = texte(bien.code_bien);
      const sesBaux = registres.baux.filter((bail) => texte(bail.code_bien) === codeBien);
      const moisOccupes = Array.from({ length: 12 }, (_, rang) => rang + 1).filter((mois) =>
        sesBaux.some((bail) => bailCouvreMois(bail, annee, mois)),
      ).length;
      return {
        codeBien,
        designation: texte(bien.designation_bien),
        moisOccupes,
        ...montants(loyers.get(codeBien) ?? 0, travaux.get(codeBien) ?? 0, taxes.get(codeBien) ?? 0),
      };
    });
  const nonRattache = montants(loyers.get('') ?? 0, travaux.get('') ?? 0, taxes.get('') ?? 0);
  const somme = (cle: 'loyers' | 'travaux' | 'taxes') => lignes.reduce((total, ligne) => total + ligne[cle], 0);
  return { annee, lignes, total: montants(somme('loyers'), somme('travaux'), somme('taxes')), nonRattache };
}
