// @vitest-environment node
import './base-de-test';
import { describe, expect, it } from 'vitest';
import { db } from './base';
import { enregistrer_fiche } from './fiches';
import { appliquer_tombstones, fusionner_tombstones, lire_tombstones } from './tombstones';

const tombstone = (table: string, id: string, deleted_at = '2026-12-01T00:00:00.000Z') => ({
  table,
  id,
  deleted_at,
  deleted_by: 'collab',
});

describe('pierres tombales', () => {
  it.each([['absente', undefined], ['un objet', { a: 1 }], ['un texte', 'liste']])(
    'lit une liste vide quand la valeur est %s',
    async (_cas, valeur) => {
      if (valeur !== undefined) await db.meta.put({ cle: 'tombstones_sync', valeur });
      expect(await lire_tombstones()).toEqual([]);
    },
  );

  it('fusionne dans l’ordre d’insertion et rend la liste stockée', async () => {
    await fusionner_tombstones([tombstone('mes_logements', 'a'), tombstone('mes_logements', 'b')]);
    const fusion = await fusionner_tombstones([
      tombstone('mes_logements', 'c'),
      tombstone('mes_logements', 'a', '2026-12-09T00:00:00.000Z'),
    ]);
    expect(fusion.map((t) => [t.id, t.deleted_at])).toEqual([
      ['a', '2026-12-09T00:00:00.000Z'],
      ['b', '2026-12-01T00:00:00.000Z'],
      ['c', '2026-12-01T00:00:00.000Z'],
    ]);
    expect(await lire_tombstones()).toEqual(fusion);
  });

  it('applique les pierres reçues aux seules tables de modules, puis les fusionne', async () => {
    await enregistrer_fiche('mes_logements', { id: 'l1' }, 'u');
    await enregistrer_fiche('locataires_baux', { id: 'b1' }, 'u');
    await db.comptes.put({ id: 'c1', identifiant: 'ADMIN' });
    const recues = [
      tombstone('mes_logements', 'l1'),
      tombstone('mes_logements', 'inconnue'),
      tombstone('comptes', 'c1'),
      tombstone('locataires_baux', ''),
      { table: 'locataires_baux' },
      'n’importe quoi',
    ];
    expect(await appliquer_tombstones(recues, 'collab')).toBe(1);
    expect(await db.table('mes_logements').count()).toBe(0);
    expect(await db.table('locataires_baux').count()).toBe(1);
    expect(await db.comptes.count()).toBe(1);
    expect((await lire_tombstones()).map((t) => `${t.table}:${t.id}`)).toEqual([
      'mes_logements:l1',
      'mes_logements:inconnue',
      'comptes:c1',
    ]);
    const derniere = await db.journal.orderBy('ordre').last();
    expect(derniere).toMatchObject({ utilisateur: 'collab', action: 'SYNC_TOMBSTONES', cible: 'sync_locale', details: 'nb=1' });
  });

  it('ne journalise rien quand aucune fiche locale n’est supprimée', async () => {
    expect(await appliquer_tombstones([], 'u')).toBe(0);
    expect(await appliquer_tombstones([tombstone('mes_logements', 'absente')], 'u')).toBe(0);
    expect(await db.journal.count()).toBe(0);
    expect(await lire_tombstones()).toHaveLength(1);
  });
});
