// @vitest-environment node
import '../../db/base-de-test';
import { describe, expect, it } from 'vitest';
import { db } from '../../db/base';
import { effacer_exemples } from '../../db/exemples';
import { enregistrer_fiche } from '../../db/fiches';
import type { Fiche } from '../../domaine/types';
import { appliquerMutations, decisionUpsert, type MutationTiree } from './application-tirage';
import { OPERATIONS_TIRAGE } from './operations-tirage';
import { construireInstantane, construireInstantanePartiel } from './instantane';

const T = 'loyers_quittances';

describe('owner-side version rule', () => {
  it.each([
    ['no stored record', undefined, { id: '1', op_uuid: 'b', version_enregistrement: 1 }, 'appliquer'],
    ['same op_uuid', { id: '1', op_uuid: 'a', version_enregistrement: 3 }, { id: '1', op_uuid: 'a', version_enregistrement: 3 }, 'deja-appliquee'],
    ['version above', { id: '1', op_uuid: 'a', version_enregistrement: 3 }, { id: '1', op_uuid: 'b', version_enregistrement: 4 }, 'appliquer'],
    ['owner changed it since the push', { id: '1', op_uuid: 'c', version_enregistrement: 4 }, { id: '1', op_uuid: 'b', version_enregistrement: 4 }, 'conflit'],
    ['version below', { id: '1', op_uuid: 'c', version_enregistrement: 5 }, { id: '1', op_uuid: 'b', version_enregistrement: 4 }, 'conflit'],
  ] as const)('%s', (_nom, stockee, recue, attendu) => {
    expect(decisionUpsert(stockee as Fiche | undefined, recue)).toBe(attendu);
  });
});

describe('applying a pull', () => {
  const base = () => {
    const stock = new Map<string, Fiche>([['1', { id: '1', op_uuid: 'x', version_enregistrement: 2, montant: 1 }]]);
    const journal: string[] = [];
    let panne = '';
    return {
      stock,
      journal,
      casser: (op: string) => (panne = op),
      ops: {
        lire: async (_t: string, id: string) => stock.get(id),
        enregistrer: async (_t: string, f: Fiche, u: string) => {
          if (f.op_uuid === panne) throw new Error('disque plein');
          stock.set(String(f.id), f);
          journal.push(`${u}:${String(f.op_uuid)}`);
        },
        supprimer: async (_t: string, id: string, u: string) => {
          stock.delete(id);
          journal.push(`${u}:-${id}`);
        },
      },
    };
  };
  const m = (op: string, id: string, version: number, u?: string): MutationTiree => ({ op_uuid: op, type: 'upsert', table: T, record: { id, op_uuid: op, version_enregistrement: version }, utilisateur: u });

  it('applies in order, skips malformed entries, notes conflicts', async () => {
    const b = base();
    const bilan = await appliquerMutations(
      [m('a', '2', 1, 'awa'), { type: 'upsert', table: T }, m('c', '1', 2), { op_uuid: 'd', type: 'delete', table: T, id: '2' }],
      b.ops,
    );
    expect(b.journal).toEqual(['awa:a', 'collab_wifi:-2']);
    expect(bilan.appliquees).toBe(2);
    expect(bilan.conflits).toMatchObject([{ id: '1', local: { op_uuid: 'x' }, distant: { op_uuid: 'c' } }]);
    expect(b.stock.get('1')?.op_uuid).toBe('x');
  });

  it('keeps the failed mutation and the ones after it', async () => {
    const b = base();
    b.casser('b');
    const bilan = await appliquerMutations([m('a', '2', 1), m('b', '3', 1), m('c', '4', 1)], b.ops);
    expect(bilan.restantes.map((x) => x.op_uuid)).toEqual(['b', 'c']);
  });
});

describe('a pulled record, saved in the database', () => {
  // The sender claims a sample, a training record, a creation time and an op_uuid of its own.
  const tiree = (id: string, op: string, autres: Fiche = {}): MutationTiree => ({
    op_uuid: op,
    type: 'upsert',
    table: T,
    utilisateur: 'awa',
    record: { id, op_uuid: 'choisi-par-l-expediteur', version_enregistrement: 2, est_exemple: true, est_formation: true, cree_le: '1999-01-01T00:00:00.000Z', ...autres },
  });

  it.each([
    ['an existing real record stays real', true],
    ['a new record is stored as real', false],
  ])('%s, and "Effacer les exemples" leaves it', async (_nom, existante) => {
    const avant = existante ? await enregistrer_fiche(T, { id: 'r1', est_exemple: false }, 'proprietaire') : undefined;
    expect((await appliquerMutations([tiree('r1', 'op-1')], OPERATIONS_TIRAGE)).appliquees).toBe(1);
    const stockee = await db.table(T).get('r1');
    expect(stockee).toMatchObject({ est_exemple: false, est_formation: false, op_uuid: 'op-1' });
    expect(stockee.cree_le).toBe(avant?.cree_le ?? stockee.modifie_le);
    expect(await effacer_exemples('proprietaire')).toBe(0);
    expect(await db.table(T).get('r1')).toBeDefined();
  });

  it("is applied once when pulled twice, by the change's own op_uuid", async () => {
    await appliquerMutations([tiree('r1', 'op-1')], OPERATIONS_TIRAGE);
    const bilan = await appliquerMutations([tiree('r1', 'op-1')], OPERATIONS_TIRAGE);
    expect([bilan.appliquees, bilan.conflits.length]).toEqual([0, 0]);
    expect(await db.table(T).get('r1')).toMatchObject({ version_enregistrement: 1 });
    expect(await db.journal.count()).toBe(1);
  });

  it('a conflict offers the received record with this device’s metadata', async () => {
    await db.table(T).put({ id: 'r1', op_uuid: 'x', version_enregistrement: 5, est_exemple: false, cree_le: '2026-01-01T00:00:00.000Z' });
    const { conflits } = await appliquerMutations([tiree('r1', 'op-1', { montant: { toString: 0 } })], OPERATIONS_TIRAGE);
    expect(conflits[0]?.distant).toMatchObject({ est_exemple: false, est_formation: false, cree_le: '2026-01-01T00:00:00.000Z', montant: '{"toString":0}' });
  });

  it.each<[string, MutationTiree]>([
    ['an id with a control character', tiree('a\u0000b', 'op-1')],
    ['an id of 129 characters', tiree('x'.repeat(129), 'op-1')],
    ['a value over 64 KiB', tiree('r1', 'op-1', { observations: 'a'.repeat(65537) })],
    ['no op_uuid of its own', { ...tiree('r1', 'op-1'), op_uuid: undefined }],
  ])('%s is dropped and the next change still applies', async (_nom, refusee) => {
    const bilan = await appliquerMutations([refusee, tiree('r2', 'op-2')], OPERATIONS_TIRAGE);
    expect([bilan.appliquees, bilan.restantes.length]).toEqual([1, 0]);
    expect(await db.table(T).toCollection().primaryKeys()).toEqual(['r2']);
  });
});

describe('construireInstantane', () => {
  it('leaves training records out and gives invitations their expiry in ms', () => {
    const texte = construireInstantane({
      appVersion: '1.0.1',
      identifiantPaquet: 'com.korval.domaris',
      structure: { nomOrganisme: 'SCI' },
      comptes: [],
      invitations: [{ code: '123456', expire_le: '2026-01-01T00:15:00.000Z' }],
      tables: { [T]: [{ id: '1' }, { id: '2', est_formation: true }] },
      tombstones: [],
    });
    const s = JSON.parse(texte) as { tables: Record<string, Fiche[]>; invitations: { expire_le_ms: number }[]; app_nom: string };
    expect(s.tables[T]).toEqual([{ id: '1' }]);
    expect(s.invitations[0]?.expire_le_ms).toBe(Date.parse('2026-01-01T00:15:00.000Z'));
    expect(s.app_nom).toBe('KORVAL');
  });
});

describe('construireInstantanePartiel', () => {
  it.each([
    ['records only', null, { fiches_modifiees: { [T]: [{ id: '1' }] }, fiches_supprimees: { [T]: ['2', '3'] } }],
    [
      'with the team lists',
      { structure: { nomOrganisme: 'SCI' }, comptes: [{ id: 'c' }], invitations: [{ code: '1', expire_le: '1970-01-01T00:00:01.000Z' }], tombstones: [] },
      {
        structure: { nomOrganisme: 'SCI' },
        comptes: [{ id: 'c' }],
        invitations: [{ code: '1', expire_le: '1970-01-01T00:00:01.000Z', expire_le_ms: 1000 }],
        tombstones: [],
        fiches_modifiees: { [T]: [{ id: '1' }] },
        fiches_supprimees: { [T]: ['2', '3'] },
      },
    ],
  ])('%s; a deleted or training record is sent as deleted', (_nom, equipe, attendu) => {
    const fiches = new Map<string, Fiche | undefined>([['1', { id: '1' }], ['2', undefined], ['3', { id: '3', est_formation: true }]]);
    expect(JSON.parse(construireInstantanePartiel({ equipe, fiches: { [T]: fiches } }))).toEqual(attendu);
  });
});
