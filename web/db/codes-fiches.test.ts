// @vitest-environment node
import './base-de-test';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { MODULES } from '../domaine/catalogue';
import { MESSAGE_CODE_PRIS } from '../domaine/codes';
import { valeursParDefaut } from '../domaine/nouvelle-fiche';
import { cleCode } from '../domaine/reperes-module';
import type { Fiche } from '../domaine/types';
import { db } from './base';
import { enregistrer_fiche, enregistrer_fiche_recue, lire_fiches_module, supprimer_fiches } from './fiches';

const T = 'loyers_quittances';
const lireJournal = async () => (await db.journal.orderBy('ordre').toArray()).map((e) => [e.action, e.cible, e.details]);
const codeDe = async (id: string) => (await db.table(T).get(id))?.code_quittance as unknown;

afterEach(() => vi.useRealTimers());

async function stocker(...fiches: Fiche[]) {
  for (const fiche of fiches) await enregistrer_fiche(T, fiche, 'u', fiche.est_formation === true);
}

describe('un code pris par une autre fiche', () => {
  it.each(MODULES.map((module) => [module.nomCourt, module] as const))('est refusé sans rien écrire : %s', async (_nom, module) => {
    const cle = cleCode(module);
    await enregistrer_fiche(module.table, { id: 'a', [cle]: 'X-2026-0001' }, 'u');
    await expect(enregistrer_fiche(module.table, { id: 'b', [cle]: ' X-2026-0001 ' }, 'u')).rejects.toThrow(MESSAGE_CODE_PRIS);
    expect(await db.table(module.table).count()).toBe(1);
    expect(await db.journal.count()).toBe(1);
  });

  it('est refusé à la modification qui le prend, pas à celle qui garde le sien', async () => {
    await stocker({ id: 'a', code_quittance: 'LOY-2026-0001' }, { id: 'b', code_quittance: 'LOY-2026-0002' });
    await expect(enregistrer_fiche(T, { id: 'b', code_quittance: 'LOY-2026-0001' }, 'u')).rejects.toThrow(MESSAGE_CODE_PRIS);
    await enregistrer_fiche(T, { id: 'b', code_quittance: 'LOY-2026-0002', periode_loyer: 'Mars' }, 'u');
    expect(await db.table(T).get('b')).toMatchObject({ code_quittance: 'LOY-2026-0002', periode_loyer: 'Mars', version_enregistrement: 2 });
  });

  it('laisse modifier une ancienne fiche qui partage déjà son code', async () => {
    await db.table(T).bulkPut([
      { id: 'a', op_uuid: 'x', code_quittance: 'LOY-2026-4821' },
      { id: 'b', op_uuid: 'y', code_quittance: 'LOY-2026-4821' },
    ]);
    await enregistrer_fiche(T, { id: 'b', code_quittance: 'LOY-2026-4821', statut: 'Annulé' }, 'u');
    expect(await db.table(T).get('b')).toMatchObject({ statut: 'Annulé', version_enregistrement: 1 });
  });

  it.each<[string, Fiche, Fiche]>([
    ['un exemple', { id: 'ex', code_quittance: 'LOY-2026-0001', est_exemple: true }, { id: 'n', code_quittance: 'LOY-2026-0001' }],
    ['une fiche d’entraînement', { id: 'fo', code_quittance: 'LOY-2026-0001', est_formation: true }, { id: 'n', code_quittance: 'LOY-2026-0001' }],
    ['entre fiches d’entraînement', { id: 'fo', code_quittance: 'LOY-2026-0001', est_formation: true }, { id: 'n', code_quittance: 'LOY-2026-0001', est_formation: true }],
  ])('ne compte pas pour %s', async (_cas, avant, fiche) => {
    await stocker(avant, fiche);
    expect(await db.table(T).count()).toBe(2);
  });
});

describe('une fiche reçue d’un collaborateur', () => {
  const recue = (id: string, code: string, op = `op-${id}`) => enregistrer_fiche_recue(T, { id, op_uuid: op, code_quittance: code }, 'awa');

  it('prend le numéro suivant du propriétaire quand le sien est pris, et le journal le dit', async () => {
    await stocker({ id: 'p1', code_quittance: 'LOY-2026-0001' }, { id: 'p2', code_quittance: 'LOY-2026-0002' });
    await recue('c1', 'LOY-2026-0002');
    await recue('c2', 'LOY-2026-0002');
    await recue('c3', 'LOY-2026-0009');
    expect([await codeDe('c1'), await codeDe('c2'), await codeDe('c3')]).toEqual(['LOY-2026-0003', 'LOY-2026-0004', 'LOY-2026-0009']);
    expect((await lireJournal()).filter(([action]) => action === 'RENUMEROTATION')).toEqual([
      ['RENUMEROTATION', `${T}:c1`, 'LOY-2026-0002 → LOY-2026-0003'],
      ['RENUMEROTATION', `${T}:c2`, 'LOY-2026-0002 → LOY-2026-0004'],
    ]);
  });

  it('garde son année, et prend le préfixe du module et l’année en cours quand son code est hors suite', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2027, 0, 3));
    await stocker({ id: 'p1', code_quittance: 'LOY-2025-0007' }, { id: 'p2', code_quittance: 'Reçu 12' }, { id: 'p3', code_quittance: 'LOY-2027-0001' });
    await recue('c1', 'LOY-2025-0007');
    await recue('c2', 'Reçu 12');
    expect([await codeDe('c1'), await codeDe('c2')]).toEqual(['LOY-2025-0008', 'LOY-2027-0002']);
  });

  it('reprend le code donné par le propriétaire quand elle revient avec l’ancien', async () => {
    await stocker({ id: 'p1', code_quittance: 'LOY-2026-0001' });
    await recue('c1', 'LOY-2026-0001', 'op-1');
    await enregistrer_fiche_recue(T, { id: 'c1', op_uuid: 'op-2', code_quittance: 'LOY-2026-0001', periode_loyer: 'Avril' }, 'awa');
    expect(await db.table(T).get('c1')).toMatchObject({ code_quittance: 'LOY-2026-0002', periode_loyer: 'Avril', version_enregistrement: 2 });
  });
});

describe('le code proposé à une nouvelle fiche', () => {
  const propose = () => valeursParDefaut(MODULES[2]!).code_quittance;

  it('suit les fiches enregistrées et la table relue après une suppression', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 5, 1));
    await lire_fiches_module(T, false);
    const premier = propose();
    await stocker({ id: 'a', code_quittance: premier });
    const second = propose();
    await stocker({ id: 'b', code_quittance: second });
    expect([premier, second, propose()]).toEqual(['LOY-2026-0001', 'LOY-2026-0002', 'LOY-2026-0003']);
    await Promise.resolve();
    await supprimer_fiches(T, ['b'], 'u');
    await lire_fiches_module(T, true);
    expect(propose()).toBe('LOY-2026-0002');
  });
});
