import { describe, expect, it } from 'vitest';
import type { Fiche } from '../domaine/types';
import { planRestauration } from './plan-restauration';

const fiche = (id: string, version = 1, modifie_le = '2026-12-01T10:00:00.000Z'): Fiche => ({ id, version_enregistrement: version, modifie_le });

const SAUVEGARDE = {
  exporte_le: '2026-12-12T09:00:00.000Z',
  mes_logements: [fiche('l1'), fiche('l2')],
  loyers_quittances: [fiche('q1', 2)],
  // Not an array: the table is left alone.
  travaux_reparations: 'abîmé',
};

describe('plan de restauration', () => {
  it.each<[string, Record<string, readonly Fiche[]>, Partial<ReturnType<typeof planRestauration>>]>([
    ['rien depuis', { mes_logements: [fiche('l1'), fiche('l2')], loyers_quittances: [fiche('q1', 2)] }, { fichesActuelles: 3, creeesDepuis: 0, modifieesDepuis: 0 }],
    ['un loyer ajouté depuis', { mes_logements: [fiche('l1'), fiche('l2')], loyers_quittances: [fiche('q1', 2), fiche('q2')] }, { fichesActuelles: 4, creeesDepuis: 1 }],
    ['une fiche supprimée depuis revient : rien de perdu', { mes_logements: [fiche('l1')], loyers_quittances: [fiche('q1', 2)] }, { fichesActuelles: 2, creeesDepuis: 0, modifieesDepuis: 0 }],
    ['une version plus récente', { mes_logements: [fiche('l1', 2), fiche('l2')], loyers_quittances: [fiche('q1', 2)] }, { creeesDepuis: 0, modifieesDepuis: 1 }],
    ['une heure de modification plus récente', { mes_logements: [fiche('l1'), fiche('l2', 1, '2026-12-13T08:00:00.000Z')], loyers_quittances: [fiche('q1', 2)] }, { modifieesDepuis: 1 }],
    ['une copie plus ancienne que la sauvegarde', { mes_logements: [fiche('l1'), fiche('l2')], loyers_quittances: [fiche('q1', 1, '2026-11-01T00:00:00.000Z')] }, { modifieesDepuis: 0 }],
    // Records of a table the backup does not replace stay: they are neither counted nor lost.
    ['une table absente de la sauvegarde', { mes_logements: [fiche('l1'), fiche('l2')], loyers_quittances: [fiche('q1', 2)], travaux_reparations: [fiche('t1')] }, { fichesActuelles: 3, creeesDepuis: 0 }],
  ])('%s', (_cas, actuelles, attendu) => {
    expect(planRestauration(SAUVEGARDE, actuelles)).toMatchObject({
      exporteLe: '2026-12-12T09:00:00.000Z',
      fichesSauvegarde: 3,
      tablesIntactes: 3,
      ...attendu,
    });
  });

  it('sans date d’export ni table', () => {
    expect(planRestauration({ exporte_le: 42 }, { mes_logements: [fiche('l1')] })).toEqual({
      exporteLe: null,
      fichesSauvegarde: 0,
      fichesActuelles: 0,
      creeesDepuis: 0,
      modifieesDepuis: 0,
      tablesIntactes: 5,
    });
  });
});
