// What the encrypted backup dialog says: the passphrase checks, and the summary
// of a restore shown before anything is replaced.
import type { PlanRestauration } from '../../db/plan-restauration';
import { phraseAssezLongue } from '../../db/sauvegarde-chiffree';
import { dateLocale } from '../dates-locales';

export const MESSAGE_PHRASE_TROP_COURTE = 'La phrase secrète doit contenir au moins 6 caractères.';
export const MESSAGE_PHRASES_DIFFERENTES = 'Les deux phrases de passe ne correspondent pas.';
export const MESSAGE_RESTAURATION_IMPOSSIBLE = 'Phrase secrète incorrecte ou fichier de sauvegarde invalide.';

/** The refusal of a typed passphrase; an export also needs it typed twice the same. */
export function erreurPhrase(phrase: string, confirmation: string | null): string | null {
  if (!phraseAssezLongue(phrase)) return MESSAGE_PHRASE_TROP_COURTE;
  if (confirmation !== null && confirmation !== phrase) return MESSAGE_PHRASES_DIFFERENTES;
  return null;
}

const fiches = (n: number) => `${n} ${n > 1 ? 'fiches' : 'fiche'}`;

function pertes({ creeesDepuis, modifieesDepuis }: PlanRestauration): string {
  const phrases: string[] = [];
  if (creeesDepuis > 0) phrases.push('Les fiches créées depuis seront perdues.');
  if (modifieesDepuis > 0) phrases.push(`Les modifications faites depuis sur ${fiches(modifieesDepuis)} seront annulées.`);
  return phrases.length > 0 ? phrases.join(' ') : 'Aucune fiche créée ou modifiée depuis ne sera perdue.';
}

/** "Cette sauvegarde du 12/12/2026 contient 7 fiches ; vos données actuelles en ont 8. Les fiches créées depuis seront perdues." */
export function texteConfirmationRestauration(plan: PlanRestauration, fuseau?: string): string {
  const date = plan.exporteLe === null ? null : dateLocale(plan.exporteLe, fuseau);
  const phrases = [
    `Cette sauvegarde ${date ? `du ${date}` : '(date inconnue)'} contient ${fiches(plan.fichesSauvegarde)} ; vos données actuelles en ont ${plan.fichesActuelles}.`,
    pertes(plan),
  ];
  if (plan.tablesIntactes > 0)
    phrases.push(`${plan.tablesIntactes} module(s) absent(s) de la sauvegarde ${plan.tablesIntactes > 1 ? 'resteront inchangés' : 'restera inchangé'}.`);
  return phrases.join(' ');
}
