// @vitest-environment node
import './base-de-test';
import { describe, expect, it } from 'vitest';
import { STRUCTURE_PAR_DEFAUT } from '../documents/identite';
import { db } from './base';
import { enregistrer_fiche } from './fiches';
import { lire_structure } from './parametres';
import { restaurer_tables } from './restauration';

const fiche = (id: string, version = 3) => ({
  id,
  op_uuid: `op-${id}`,
  version_enregistrement: version,
  cree_le: '2026-01-01T00:00:00.000Z',
  modifie_le: '2026-02-01T00:00:00.000Z',
  est_exemple: false,
  est_formation: false,
});

describe('restaurer_tables', () => {
  it('remplace les tables présentes, garde les autres et journalise les nombres', async () => {
    await enregistrer_fiche('mes_logements', { id: 'apres-sauvegarde' }, 'u');
    await enregistrer_fiche('locataires_baux', { id: 'garde' }, 'u');
    await enregistrer_fiche('loyers_quittances', { id: 'videe' }, 'u');
    const structure = { ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'Gestion Moungali' };

    const resultat = await restaurer_tables(
      { mes_logements: [fiche('l1'), fiche('l2', 7)], loyers_quittances: [], travaux_reparations: 'pas une liste', structure },
      'proprietaire',
    );

    expect(resultat).toEqual({ tablesRestaurees: 1, lignesRestaurees: 2, structure });
    expect(await db.table('mes_logements').toArray()).toEqual([fiche('l1'), fiche('l2', 7)]);
    expect(await db.table('locataires_baux').count()).toBe(1);
    expect(await db.table('loyers_quittances').count()).toBe(0);
    expect(await db.parametres.get('structure')).toEqual({ cle: 'structure', valeur: structure });
    expect(await db.journal.orderBy('ordre').last()).toMatchObject({
      action: 'RESTAURATION_SAUVEGARDE',
      cible: 'base_locale',
      details: 'tables=1;lignes=2',
    });
  });

  it('laisse tout en place quand une fiche ne peut pas être stockée', async () => {
    await enregistrer_fiche('mes_logements', { id: 'l0' }, 'u');
    await expect(
      restaurer_tables({ mes_logements: [fiche('l1'), { sans: 'identifiant' }] }, 'u'),
    ).rejects.toThrow();
    expect((await db.table('mes_logements').toArray()).map((f) => f.id)).toEqual(['l0']);
  });

  it('restaure les valeurs hostiles en texte JSON, métadonnées comprises', async () => {
    const hostile = { ...fiche('l1'), id: 'l1', version_enregistrement: { toString: 0 }, statut: [{ valueOf: {} }], note: 5n };
    await restaurer_tables({ mes_logements: [hostile] }, 'u');
    expect(await db.table('mes_logements').get('l1')).toEqual({
      ...fiche('l1'),
      version_enregistrement: '{"toString":0}',
      statut: '[{"valueOf":{}}]',
      note: '5',
    });
  });

  it('stocke une identité reconstruite : champs mal typés remis par défaut, inconnus retirés', async () => {
    const structure = { nomOrganisme: 'SCI Talangaï', villeSignature: 5, signataireFonction: { a: 1 }, afficherLogo: 'oui', pirate: 1 };
    const attendue = { ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'SCI Talangaï' };
    expect((await restaurer_tables({ structure }, 'u')).structure).toEqual(attendue);
    expect(await db.parametres.get('structure')).toEqual({ cle: 'structure', valeur: attendue });
  });

  it('relit une identité stockée hostile sous sa forme reconstruite', async () => {
    expect(await lire_structure()).toBeUndefined();
    await db.parametres.put({ cle: 'structure', valeur: { villeSignature: 5, niveaux: [{}], logoDataUrl: 'javascript:x' } });
    expect(await lire_structure()).toEqual(STRUCTURE_PAR_DEFAUT);
  });

  it('ignore une structure qui n’est pas un objet', async () => {
    const resultat = await restaurer_tables({ structure: ['non'] }, 'u');
    expect(resultat).toEqual({ tablesRestaurees: 0, lignesRestaurees: 0 });
    expect(await db.parametres.count()).toBe(0);
  });
});
