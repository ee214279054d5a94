// A late tenant's reminder: the WhatsApp number in international form and the text.
import { isoVersFr } from './dates';
import type { LigneSuivi } from './grand-livre';
import { formaterMontant } from './montants';
import type { Fiche } from './types';
import { texteValeur } from './valeurs-fiche';

const CHIFFRES_LOCAUX_MIN = 8;

/**
 * The number as WhatsApp wants it, digits only with the country code: "+…" and
 * "00…" are already international, a number that starts with the country's own
 * code and is long enough too; any other gets the organisation's code (`indicatif`,
 * "+242"). Null when fewer than 8 digits are left: not a usable number.
 */
export function numeroWhatsApp(telephone: unknown, indicatif: string): string | null {
  // "(+229) …": what stands before the first digit or "+" says nothing.
  const brut = texteValeur(telephone).replace(/^[^\d+]+/, '');
  const chiffres = brut.replace(/\D/g, '');
  const code = indicatif.replace(/\D/g, '');
  const international = brut.startsWith('+') ? chiffres : chiffres.startsWith('00') ? chiffres.slice(2) : null;
  if (international !== null) return international.length > CHIFFRES_LOCAUX_MIN ? international : null;
  if (chiffres.length < CHIFFRES_LOCAUX_MIN) return null;
  return chiffres.startsWith(code) && chiffres.length >= code.length + CHIFFRES_LOCAUX_MIN ? chiffres : code + chiffres;
}

/** The lease a record links to by `code_bail`, if it is among `baux`. */
export function bailLie(fiche: Fiche, baux: readonly Fiche[]): Fiche | undefined {
  const code = texteValeur(fiche.code_bail).trim();
  return code === '' ? undefined : baux.find((candidat) => texteValeur(candidat.code_bail).trim() === code);
}

/** The tenant's phone a record's summary goes to: its own (a lease), else its lease's by `code_bail`; '' for none. */
export function telephoneLocataire(fiche: Fiche, baux: readonly Fiche[]): string {
  const propre = texteValeur(fiche.telephone_locataire).trim();
  return propre !== '' ? propre : texteValeur(bailLie(fiche, baux)?.telephone_locataire).trim();
}

export function messageRelance(ligne: LigneSuivi, devise: string, nomOrganisme: string): string {
  return (
    `Bonjour ${ligne.locataire}, sauf erreur de notre part, le loyer de ${ligne.logement} présente un solde impayé de ` +
    `${formaterMontant(ligne.solde, devise)} (en retard depuis le ${isoVersFr(ligne.retardDepuis ?? '')}). ` +
    `Merci de régulariser votre situation ou de nous contacter. ${nomOrganisme}`
  );
}
