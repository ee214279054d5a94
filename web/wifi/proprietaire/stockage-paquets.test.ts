// @vitest-environment node
import '../../db/base-de-test';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { db } from '../../db/base';
import { enregistrer_fiche } from '../../db/fiches';
import { importer_paquet, prevoir_import_paquet } from './stockage-paquets';
import { lire_tombstones } from '../../db/tombstones';

const Q = 'loyers_quittances';
const paquet = (tables: Record<string, unknown>, tombstones: unknown[] = []) => JSON.stringify({ version_format: 1, genere_le: '', tables, tombstones });
const lireJournal = async () => (await db.journal.orderBy('ordre').toArray()).map((e) => [e.utilisateur, e.action, e.cible, e.details]);
const instantane = async () => ({
  quittances: await db.table(Q).toArray(),
  logements: await db.table('mes_logements').toArray(),
  journal: await db.journal.count(),
  tombstones: await lire_tombstones(),
});

beforeEach(async () => {
  await db.comptes.bulkPut([
    { id: 'c1', identifiant: 'proprio', role: 'proprietaire', actif: true },
    { id: 'c2', identifiant: 'oscar', role: 'operateur', actif: true },
    { id: 'c3', identifiant: 'ancien', role: 'proprietaire', actif: false },
  ]);
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

/** Two receipts saved at 10:00, the second edited again at 12:00. */
async function deuxQuittances() {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2026-06-01T10:00:00.000Z'));
  await enregistrer_fiche(Q, { id: 'q1', periode_loyer: 'Mai' }, 'proprio');
  await enregistrer_fiche(Q, { id: 'q2', periode_loyer: 'Mai' }, 'proprio');
  vi.setSystemTime(new Date('2026-06-01T12:00:00.000Z'));
  await enregistrer_fiche(Q, { id: 'q2', periode_loyer: 'Juin' }, 'proprio');
  vi.useRealTimers();
}
const suppressionsA11h = paquet({}, ['q1', 'q2'].map((id) => ({ table: Q, id, deleted_at: '2026-06-01T11:00:00.000Z', deleted_by: 'awa' })));

describe('importer_paquet', () => {
  it('deletes only the records not changed since their deletion, and journals it', async () => {
    await deuxQuittances();
    expect(await prevoir_import_paquet(suppressionsA11h, 'proprio')).toEqual({ ajouts: 0, modifications: 0, suppressions: 1, conflits: 1 });
    expect(await importer_paquet(suppressionsA11h, 'proprio')).toMatchObject({ supprimees: 1, ecartees: 1, conflits: [] });
    expect(await db.table(Q).toCollection().primaryKeys()).toEqual(['q2']);
    expect((await lire_tombstones()).map((t) => t.id)).toEqual(['q1']);
    expect((await lireJournal()).at(-1)).toEqual(['proprio', 'SYNC_TOMBSTONES', 'sync_locale', 'nb=1']);
  });

  it('journals every write as a save does, and stores the metadata set here', async () => {
    await enregistrer_fiche(Q, { id: 'q1', periode_loyer: 'Mai', est_exemple: false }, 'proprio');
    const recues = [
      { id: 'q1', version_enregistrement: 9e15, periode_loyer: 'Juin', est_exemple: true, est_formation: true },
      { id: 'q9', version_enregistrement: 3, periode_loyer: 'Juin', est_exemple: true, cree_le: '1999-01-01T00:00:00.000Z' },
    ];
    await importer_paquet(paquet({ [Q]: recues }), 'proprio');
    expect((await lireJournal()).slice(1)).toEqual([
      ['proprio', 'MODIFICATION', `${Q}:q1`, 'version=9000000000000000'],
      ['proprio', 'CREATION', `${Q}:q9`, 'version=3'],
    ]);
    const [q1, q9] = await db.table(Q).bulkGet(['q1', 'q9']);
    expect([q1.est_exemple, q1.est_formation, q9.est_exemple, q9.est_formation]).toEqual([false, false, false, false]);
    expect(q9.cree_le).not.toBe('1999-01-01T00:00:00.000Z');
  });

  it('commits nothing when a write of a later table fails, and the preview writes nothing', async () => {
    await deuxQuittances();
    const tables = Object.fromEntries(['mes_logements', 'locataires_baux', Q, 'travaux_reparations'].map((t) => [t, [{ id: `${t}-1`, version_enregistrement: 1 }]]));
    const texte = paquet(tables, ['q1'].map((id) => ({ table: Q, id, deleted_at: '2026-06-01T11:00:00.000Z', deleted_by: 'awa' })));
    const avant = await instantane();
    expect(await prevoir_import_paquet(texte, 'proprio')).toEqual({ ajouts: 4, modifications: 0, suppressions: 1, conflits: 0 });
    expect(await instantane()).toEqual(avant);
    vi.spyOn(db.table('travaux_reparations'), 'put').mockImplementation(() => Promise.reject(new Error('disque plein')) as never);
    await expect(importer_paquet(texte, 'proprio')).rejects.toThrow('disque plein');
    expect(await instantane()).toEqual(avant);
  });

  it.each([
    ['an operator, for deletions', 'oscar', suppressionsA11h, 'Import refusé : ce paquet supprime 1 fiche(s)'],
    ['a suspended account', 'ancien', paquet({ [Q]: [{ id: 'q9', version_enregistrement: 1 }] }), 'Import refusé : votre rôle ne permet pas de modifier les fiches.'],
    ['an unknown account', 'personne', paquet({ [Q]: [{ id: 'q9', version_enregistrement: 1 }] }), 'Import refusé'],
    ['a bad version', 'proprio', paquet({ [Q]: [{ id: 'q9', version_enregistrement: 1e16 }] }), 'La fiche « q9 » de la table « loyers_quittances » porte la version'],
    ['a file that is not a package', 'proprio', '[]', 'Fichier de synchronisation invalide.'],
  ])('refuses %s and writes nothing', async (_nom, utilisateur, texte, message) => {
    await deuxQuittances();
    const avant = await instantane();
    await expect(prevoir_import_paquet(texte, utilisateur)).rejects.toThrow(message);
    await expect(importer_paquet(texte, utilisateur)).rejects.toThrow(message);
    expect(await instantane()).toEqual(avant);
  });
});
