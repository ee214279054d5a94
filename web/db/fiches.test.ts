// @vitest-environment node
import './base-de-test';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { db } from './base';
import type { Fiche } from '../domaine/types';
import { enregistrer_fiche, enregistrer_fiche_recue, MESSAGE_ID_INVALIDE, supprimer_fiches } from './fiches';
import { lire_tombstones } from './tombstones';

const TABLE = 'loyers_quittances';
const lireJournal = () => db.journal.orderBy('ordre').toArray();

afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('enregistrer_fiche', () => {
  it('crée la version 1 avec ses métadonnées et journalise la création', async () => {
    const fiche = await enregistrer_fiche(TABLE, { code_quittance: 'LOY-2026-0001', quantite: 2 }, 'proprietaire');
    expect(fiche).toMatchObject({ code_quittance: 'LOY-2026-0001', quantite: 2, version_enregistrement: 1, est_formation: false });
    expect(fiche.id).toMatch(/^[0-9a-f-]{36}$/);
    expect(fiche.op_uuid).toMatch(/^[0-9a-f-]{36}$/);
    expect(fiche.cree_le).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(fiche.modifie_le).toBe(fiche.cree_le);
    expect(await db.table(TABLE).get(fiche.id!)).toEqual(fiche);
    expect((await lireJournal()).map((e) => [e.utilisateur, e.action, e.cible, e.details])).toEqual([
      ['proprietaire', 'CREATION', `${TABLE}:${fiche.id}`, 'version=1'],
    ]);
  });

  it('applique une seule fois la même opération', async () => {
    const premiere = await enregistrer_fiche(TABLE, { id: 'q1', op_uuid: 'op-a', periode_loyer: 'Mars' }, 'u');
    const seconde = await enregistrer_fiche(TABLE, { id: 'q1', op_uuid: 'op-a', periode_loyer: 'Avril' }, 'u');
    expect(seconde).toEqual(premiere);
    expect(await db.table(TABLE).get('q1')).toMatchObject({ periode_loyer: 'Mars', version_enregistrement: 1 });
    expect(await db.journal.count()).toBe(1);
  });

  it('monte la version de 1, garde cree_le et complète la fiche stockée', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-11-05T14:03:27.512Z'));
    await enregistrer_fiche(TABLE, { id: 'q1', periode_loyer: 'Mars', statut: 'Paiement partiel' }, 'u');
    vi.setSystemTime(new Date('2026-11-06T08:00:00.000Z'));
    const modifiee = await enregistrer_fiche(
      TABLE,
      { id: 'q1', statut: 'Payé — Quittance émise', cree_le: '1999-01-01T00:00:00.000Z' },
      'gestionnaire',
    );
    expect(modifiee).toMatchObject({
      periode_loyer: 'Mars',
      statut: 'Payé — Quittance émise',
      version_enregistrement: 2,
      cree_le: '2026-11-05T14:03:27.512Z',
      modifie_le: '2026-11-06T08:00:00.000Z',
    });
    expect((await lireJournal()).map((e) => [e.action, e.details])).toEqual([
      ['CREATION', 'version=1'],
      ['MODIFICATION', 'version=2'],
    ]);
  });

  it('ignore le cree_le fourni pour une nouvelle fiche', async () => {
    const fiche = await enregistrer_fiche(TABLE, { cree_le: '2001-01-01T00:00:00.000Z' }, 'u');
    expect(fiche.cree_le).not.toBe('2001-01-01T00:00:00.000Z');
    expect(fiche.cree_le).toBe(fiche.modifie_le);
  });

  it('en formation, marque la fiche sans journal ni pierre tombale', async () => {
    await supprimer_fiches(TABLE, ['q1'], 'u');
    const fiche = await enregistrer_fiche(TABLE, { id: 'q1', est_formation: false }, 'u', true);
    expect(fiche.est_formation).toBe(true);
    expect(await lire_tombstones()).toHaveLength(1);
    expect((await lireJournal()).map((e) => e.action)).toEqual(['SUPPRESSION']);
  });

  it('fait revivre une fiche supprimée en retirant sa pierre tombale', async () => {
    await enregistrer_fiche(TABLE, { id: 'q1' }, 'u');
    await supprimer_fiches(TABLE, ['q1', 'q2'], 'u');
    expect((await lire_tombstones()).map((t) => t.id)).toEqual(['q1', 'q2']);
    await enregistrer_fiche(TABLE, { id: 'q1' }, 'u');
    expect((await lire_tombstones()).map((t) => t.id)).toEqual(['q2']);
  });

  it.each<[string, unknown, unknown]>([
    ['objet', { toString: 0 }, '{"toString":0}'],
    ['tableau', [1, [2]], '[1,[2]]'],
    ['imbriqué', { a: { b: { valueOf: {} } } }, '{"a":{"b":{"valueOf":{}}}}'],
    ['clé __proto__', JSON.parse('{"__proto__":{"toString":0}}'), '{"__proto__":{"toString":0}}'],
    ['bigint', 7n, '7'],
    ['fonction', () => 1, '(valeur illisible)'],
    ['texte de 64 Kio', 'é'.repeat(32768), 'é'.repeat(32768)],
    ['nombre', 65000, 65000],
    ['booléen', true, true],
    ['null', null, null],
  ])('ne stocke que des textes, nombres, booléens ou null : %s', async (_nom, valeur, stockee) => {
    await enregistrer_fiche(TABLE, { id: 'q1', statut: valeur, ['__proto__']: valeur }, 'u');
    const lue = (await db.table(TABLE).get('q1')) as Fiche;
    expect(lue.statut).toEqual(stockee);
    expect(Object.getOwnPropertyDescriptor(lue, '__proto__')?.value).toEqual(stockee);
  });

  it('nettoie une fiche stockée hostile quand elle est enregistrée de nouveau', async () => {
    await db.table(TABLE).put({ id: 'q1', op_uuid: 'a', version_enregistrement: { toString: 0 }, cree_le: ['x'], statut: { toString: 0 } });
    const fiche = await enregistrer_fiche(TABLE, { id: 'q1', periode_loyer: 'Mars' }, 'u');
    expect(fiche).toMatchObject({ version_enregistrement: 1, cree_le: '["x"]', statut: '{"toString":0}', periode_loyer: 'Mars' });
    expect(await db.table(TABLE).get('q1')).toEqual(fiche);
  });

  it.each<[string, Fiche, string]>([
    ['une valeur de plus de 64 Kio', { id: 'q1', observations: 'é'.repeat(32769) }, 'Valeur trop longue pour « observations » : 64 Kio au plus.'],
    [
      'une fiche de plus de 256 Kio',
      Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`note${n}`, 'a'.repeat(60000)])),
      'Fiche trop volumineuse : 256 Kio au plus.',
    ],
  ])('refuse %s sans rien écrire', async (_nom, fiche, message) => {
    await enregistrer_fiche(TABLE, { id: 'q1', observations: 'avant' }, 'u');
    await expect(enregistrer_fiche(TABLE, { ...fiche, id: 'q1' }, 'u')).rejects.toThrow(message);
    expect(await db.table(TABLE).get('q1')).toMatchObject({ observations: 'avant', version_enregistrement: 1 });
    expect(await db.journal.count()).toBe(1);
  });

  it("n'enregistre rien quand l'écriture du journal échoue", async () => {
    await supprimer_fiches(TABLE, ['q1'], 'u');
    const avant = await lire_tombstones();
    vi.spyOn(db.journal, 'add').mockImplementation(() => Promise.reject(new Error('disque plein')) as never);
    await expect(enregistrer_fiche(TABLE, { id: 'q1', periode_loyer: 'Mars' }, 'u')).rejects.toThrow('disque plein');
    expect(await db.table(TABLE).get('q1')).toBeUndefined();
    expect(await lire_tombstones()).toEqual(avant);
  });
});

describe('enregistrer_fiche_recue', () => {
  it.each<[string, boolean | undefined, boolean]>([
    ['une fiche réelle reste réelle', false, false],
    ['un exemple reste un exemple', true, true],
    ['une nouvelle fiche est réelle', undefined, false],
  ])('prend est_exemple de la fiche stockée : %s', async (_nom, exempleStocke, attendu) => {
    if (exempleStocke !== undefined) await db.table(TABLE).put({ id: 'q1', op_uuid: 'a', version_enregistrement: 1, est_exemple: exempleStocke });
    const fiche = await enregistrer_fiche_recue(TABLE, { id: 'q1', op_uuid: 'op-m', est_exemple: !attendu, est_formation: true }, 'awa');
    expect(fiche).toMatchObject({ est_exemple: attendu, est_formation: false, op_uuid: 'op-m' });
  });

  it('refuse un identifiant mal formé sans rien écrire', async () => {
    await expect(enregistrer_fiche_recue(TABLE, { id: 'a\nb', op_uuid: 'op-m' }, 'awa')).rejects.toThrow(MESSAGE_ID_INVALIDE);
    expect(await db.table(TABLE).count()).toBe(0);
  });
});

describe('supprimer_fiches', () => {
  it('supprime, laisse une pierre tombale par id et journalise le nombre donné', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-12-01T09:00:00.000Z'));
    await enregistrer_fiche(TABLE, { id: 'q1' }, 'u');
    await enregistrer_fiche(TABLE, { id: 'q2' }, 'u');
    expect(await supprimer_fiches(TABLE, ['q1', 'absente'], 'gestionnaire')).toBe(2);
    expect(await db.table(TABLE).toCollection().primaryKeys()).toEqual(['q2']);
    expect(await lire_tombstones()).toEqual([
      { table: TABLE, id: 'q1', deleted_at: '2026-12-01T09:00:00.000Z', deleted_by: 'gestionnaire' },
      { table: TABLE, id: 'absente', deleted_at: '2026-12-01T09:00:00.000Z', deleted_by: 'gestionnaire' },
    ]);
    expect((await lireJournal()).at(-1)).toMatchObject({ action: 'SUPPRESSION_GROUPEE', cible: TABLE, details: 'nb=2' });
  });

  it('journalise une seule suppression au nom de la fiche', async () => {
    await enregistrer_fiche(TABLE, { id: 'q1' }, 'u');
    await supprimer_fiches(TABLE, ['q1'], 'gestionnaire');
    expect((await lireJournal()).at(-1)).toMatchObject({ utilisateur: 'gestionnaire', action: 'SUPPRESSION', cible: `${TABLE}:q1`, details: 'nb=1' });
  });

  it("n'écrit rien pour une liste vide", async () => {
    expect(await supprimer_fiches(TABLE, [], 'u')).toBe(0);
    expect(await db.journal.count()).toBe(0);
    expect(await db.meta.count()).toBe(0);
  });

  it('met à jour une pierre tombale existante sans la déplacer', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-12-01T09:00:00.000Z'));
    await supprimer_fiches(TABLE, ['a', 'b', 'c'], 'u1');
    vi.setSystemTime(new Date('2026-12-02T09:00:00.000Z'));
    await supprimer_fiches(TABLE, ['a'], 'u2');
    expect(await lire_tombstones()).toEqual([
      { table: TABLE, id: 'a', deleted_at: '2026-12-02T09:00:00.000Z', deleted_by: 'u2' },
      { table: TABLE, id: 'b', deleted_at: '2026-12-01T09:00:00.000Z', deleted_by: 'u1' },
      { table: TABLE, id: 'c', deleted_at: '2026-12-01T09:00:00.000Z', deleted_by: 'u1' },
    ]);
  });

  it('garde les 2000 dernières pierres tombales après 2001 suppressions', async () => {
    for (let n = 1; n <= 2001; n++) await supprimer_fiches(TABLE, [`f${n}`], 'u');
    const ids = (await lire_tombstones()).map((t) => t.id);
    expect(ids).toHaveLength(2000);
    expect(ids[0]).toBe('f2');
    expect(ids.at(-1)).toBe('f2001');
  }, 60000);
});

describe('lecture des tables en mémoire', () => {
  it('relit une table après toute écriture, quelle qu’en soit la voie', async () => {
    await enregistrer_fiche(TABLE, { id: 'q1' }, 'u');
    const premiere = await db.lireTableModule(TABLE);
    expect(await db.lireTableModule(TABLE)).toBe(premiere);
    await db.table(TABLE).bulkPut([{ id: 'q2' }, { id: 'q3' }]);
    expect((await db.lireTableModule(TABLE)).map((f) => f.id)).toEqual(['q1', 'q2', 'q3']);
    await supprimer_fiches(TABLE, ['q1'], 'u');
    expect((await db.lireTableModule(TABLE)).map((f) => f.id)).toEqual(['q2', 'q3']);
    await db.table(TABLE).clear();
    expect(await db.lireTableModule(TABLE)).toEqual([]);
  });
});
