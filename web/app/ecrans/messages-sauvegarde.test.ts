import { describe, expect, it } from 'vitest';
import type { PlanRestauration } from '../../db/plan-restauration';
import { erreurPhrase, texteConfirmationRestauration } from './messages-sauvegarde';

const PLAN: PlanRestauration = {
  exporteLe: '2026-12-12T09:00:00.000Z',
  fichesSauvegarde: 7,
  fichesActuelles: 8,
  creeesDepuis: 1,
  modifieesDepuis: 0,
  tablesIntactes: 0,
};

describe('phrase secrète', () => {
  it.each([
    ['12345', '12345', 'La phrase secrète doit contenir au moins 6 caractères.'],
    ['Baobab-2026', 'Baobab-2O26', 'Les deux phrases de passe ne correspondent pas.'],
    ['Baobab-2026', '', 'Les deux phrases de passe ne correspondent pas.'],
    ['Baobab-2026', 'Baobab-2026', null],
    // A restore asks for it once.
    ['Baobab-2026', null, null],
  ])('%j puis %j', (phrase, confirmation, attendu) => {
    expect(erreurPhrase(phrase, confirmation)).toBe(attendu);
  });
});

describe('résumé avant restauration', () => {
  it.each<[string, Partial<PlanRestauration>, string]>([
    ['une fiche créée depuis', {}, 'Cette sauvegarde du 12/12/2026 contient 7 fiches ; vos données actuelles en ont 8. Les fiches créées depuis seront perdues.'],
    [
      'rien de perdu',
      { fichesSauvegarde: 8, creeesDepuis: 0 },
      'Cette sauvegarde du 12/12/2026 contient 8 fiches ; vos données actuelles en ont 8. Aucune fiche créée ou modifiée depuis ne sera perdue.',
    ],
    [
      'créées et modifiées',
      { modifieesDepuis: 2 },
      'Cette sauvegarde du 12/12/2026 contient 7 fiches ; vos données actuelles en ont 8. Les fiches créées depuis seront perdues. Les modifications faites depuis sur 2 fiches seront annulées.',
    ],
    [
      'une fiche, date illisible, un module absent',
      { exporteLe: 'hier', fichesSauvegarde: 1, fichesActuelles: 1, creeesDepuis: 0, modifieesDepuis: 1, tablesIntactes: 1 },
      'Cette sauvegarde (date inconnue) contient 1 fiche ; vos données actuelles en ont 1. Les modifications faites depuis sur 1 fiche seront annulées. 1 module(s) absent(s) de la sauvegarde restera inchangé.',
    ],
  ])('%s', (_cas, changement, attendu) => {
    expect(texteConfirmationRestauration({ ...PLAN, ...changement }, 'Africa/Brazzaville')).toBe(attendu);
  });

  it('date la sauvegarde au jour local', () => {
    // 23:30 UTC on the 11th is already the 12th in Brazzaville.
    expect(texteConfirmationRestauration({ ...PLAN, exporteLe: '2026-12-11T23:30:00.000Z' }, 'Africa/Brazzaville')).toMatch(/^Cette sauvegarde du 12\/12\/2026 /);
  });
});
