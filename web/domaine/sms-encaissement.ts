// From a read payment SMS to a rent record: the one lease it comes from (the
// sender's number, else the sender's name), the refusal of a reference already
// recorded, and the values the new record starts with.
import { module3 } from './catalogue/module3-loyers';
import { isoFiche, libelleMois, STATUT_BAIL_SORTI } from './grand-livre';
import { lienDuModule } from './liens';
import { normaliserRecherche } from './liste';
import { texteExpediteur, type LectureSms } from './sms-paiement';
import type { Fiche } from './types';
import { nombreValeur, texteValeur } from './valeurs-fiche';

/** How many final digits identify a number, whatever dialling code or leading 0 it is written with. */
const CHIFFRES_COMPARES = 8;

export const MODE_MOBILE_MONEY = module3.champs.find((champ) => champ.cle === 'mode_reglement')!.options!.find((option) => option.startsWith('Mobile Money'))!;

export type Rapprochement = { readonly bail: Fiche; readonly raison: null } | { readonly bail: null; readonly raison: string };

const texte = (fiche: Fiche, cle: string) => texteValeur(fiche[cle]).trim();
const finNumero = (numero: string) => {
  const chiffres = numero.replace(/\D/g, '');
  return chiffres.length >= CHIFFRES_COMPARES ? chiffres.slice(-CHIFFRES_COMPARES) : null;
};
const nomCompare = (nom: string) => normaliserRecherche(nom).replace(/\s+/g, ' ');
const codes = (baux: readonly Fiche[]) => baux.map((bail) => texte(bail, 'code_bail') || '?').join(', ');

/** The one candidate; among several, the one lease not closed, if there is exactly one. */
function unSeul(candidats: readonly Fiche[]): Fiche | null {
  if (candidats.length === 1) return candidats[0]!;
  const ouverts = candidats.filter((bail) => texte(bail, 'statut') !== STATUT_BAIL_SORTI);
  return ouverts.length === 1 ? ouverts[0]! : null;
}

function raisonSansBail(lecture: LectureSms, parNumero: readonly Fiche[], parNom: readonly Fiche[]): string {
  if (parNumero.length > 1) return `Plusieurs baux ont le numéro ${lecture.numero} (${codes(parNumero)}) : choisissez le bail.`;
  if (parNom.length > 1) return `Plusieurs baux sont au nom de « ${lecture.nom} » (${codes(parNom)}) : choisissez le bail.`;
  const criteres = [lecture.numero && `au numéro ${lecture.numero}`, lecture.nom && `au nom « ${lecture.nom} »`].filter(Boolean);
  if (criteres.length === 0) return 'Le SMS ne donne ni le numéro ni le nom de l’expéditeur : choisissez le bail.';
  return `Aucun bail ne correspond ${criteres.join(' ni ')} : choisissez le bail.`;
}

/** The lease whose phone ends with the sender's last 8 digits, else whose tenant bears the sender's name (case and accents ignored). */
export function rapprocherBail(lecture: LectureSms, baux: readonly Fiche[]): Rapprochement {
  const numero = finNumero(lecture.numero);
  // A phone field may hold several numbers: "06 612 34 56 / 05 534 90 12".
  const parNumero = numero ? baux.filter((bail) => texte(bail, 'telephone_locataire').split(/[/,;]/).some((tel) => finNumero(tel) === numero)) : [];
  const nom = nomCompare(lecture.nom);
  const parNom = nom ? baux.filter((bail) => nomCompare(texte(bail, 'locataire_nom')) === nom) : [];
  const bail = unSeul(parNumero) ?? unSeul(parNom);
  return bail ? { bail, raison: null } : { bail: null, raison: raisonSansBail(lecture, parNumero, parNom) };
}

/** The refusal when a rent record's observations already hold the reference as a whole word, else null. */
export function doublonReference(reference: string, loyers: readonly Fiche[]): string | null {
  if (reference === '') return null;
  const echappee = reference.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const motif = new RegExp(`(?<![\\p{L}\\p{N}])${echappee}(?![\\p{L}\\p{N}])`, 'iu');
  const loyer = loyers.find((fiche) => motif.test(texte(fiche, 'observations')));
  return loyer ? `Ce paiement est déjà enregistré : ${texte(loyer, 'code_quittance') || 'fiche sans numéro'}.` : null;
}

/**
 * The rent record's values once the SMS is applied to `courantes` (empty for a new
 * record): amount, date (the SMS's, else `aujourdhui`, "JJ/MM/AAAA"), mode, the
 * reference first in the observations, and the lease's link, dwelling and rent when found.
 */
export function appliquerSms(courantes: Fiche, lecture: LectureSms, bail: Fiche | null, aujourdhui: string): Fiche {
  const date = lecture.date ?? aujourdhui;
  const expediteur = texteExpediteur(lecture);
  const note = [lecture.reference && `Réf. ${lecture.reference}`, expediteur && `Mobile Money de ${expediteur}`].filter(Boolean).join(' · ');
  const observations = [note, texte(courantes, 'observations')].filter(Boolean).join(' · ');
  const loyer = bail ? nombreValeur(bail.prix_unitaire) : Number.NaN;
  return {
    ...courantes,
    montant_verse: lecture.montant,
    date_paiement: date,
    mode_reglement: MODE_MOBILE_MONEY,
    observations,
    ...(texte(courantes, 'periode_loyer') === '' ? { periode_loyer: libelleMois(isoFiche(date)!.slice(0, 7)) } : {}),
    ...(bail
      ? {
          code_bail: texte(bail, 'code_bail'),
          // As choosing the lease in the form's linking field writes it.
          logement_locataire: lienDuModule('module3')!.cible.texte(bail),
          ...(Number.isFinite(loyer) && loyer > 0 ? { quantite: 1, prix_unitaire: loyer } : {}),
        }
      : {}),
  };
}
