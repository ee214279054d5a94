// @vitest-environment node
import './base-de-test';
import { describe, expect, it } from 'vitest';
import { db } from './base';
import { enregistrer_fiche } from './fiches';
import { lier_fiches_existantes } from './liens-existants';

const journal = async () => (await db.journal.orderBy('ordre').toArray()).map((e) => [e.utilisateur, e.action, e.cible, e.details]);

describe('liaison des fiches existantes', () => {
  it('lie une fois les textes qui nomment exactement un code, sans toucher aux autres', async () => {
    await db.table('mes_logements').bulkPut([
      { id: 'b1', code_bien: 'LOG-1' },
      { id: 'b2', code_bien: 'LOG-2' },
    ]);
    await db.table('locataires_baux').bulkPut([{ id: 'l1', code_bail: 'BAIL-1', logement_occupe: 'Studio LOG-1', version_enregistrement: 4 }]);
    await db.table('loyers_quittances').bulkPut([
      { id: 'q-un', logement_locataire: 'BAIL-1 — Awa' },
      { id: 'q-aucun', logement_locataire: 'LOG-1 — Awa' },
    ]);
    await db.table('travaux_reparations').bulkPut([{ id: 't-deux', logement_concerne: 'LOG-1 et LOG-2' }]);

    expect(await lier_fiches_existantes('proprietaire')).toBe(2);
    expect(await db.table('locataires_baux').get('l1')).toEqual({
      id: 'l1',
      code_bail: 'BAIL-1',
      logement_occupe: 'Studio LOG-1',
      version_enregistrement: 4,
      code_bien: 'LOG-1',
    });
    expect((await db.table('loyers_quittances').toArray()).map((f) => [f.id, f.code_bail])).toEqual([
      ['q-aucun', undefined],
      ['q-un', 'BAIL-1'],
    ]);
    expect((await db.table('travaux_reparations').get('t-deux')).code_bien).toBeUndefined();

    // Once only: a record typed afterwards is left to the form.
    await enregistrer_fiche('revenus_impots_fonciers', { id: 'r', logement_concerne: 'LOG-2' }, 'proprietaire');
    expect(await lier_fiches_existantes('proprietaire')).toBeNull();
    expect((await db.table('revenus_impots_fonciers').get('r')).code_bien).toBeUndefined();
    expect((await journal()).filter(([, action]) => action === 'LIAISON_FICHES')).toEqual([['proprietaire', 'LIAISON_FICHES', 'tous_modules', 'nb=2']]);
  });

  it('une base neuve est marquée sans entrée au journal', async () => {
    expect(await lier_fiches_existantes('proprietaire')).toBe(0);
    expect(await lier_fiches_existantes('proprietaire')).toBeNull();
    expect(await journal()).toEqual([]);
  });
});
