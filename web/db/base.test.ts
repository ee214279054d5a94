// @vitest-environment node
import './base-de-test';
import { describe, expect, it } from 'vitest';
import { db, NOM_BASE, schemaBase } from './base';
import { enregistrer_fiche, supprimer_fiches } from './fiches';

describe('base locale', () => {
  it('porte le nom dérivé de l’identifiant du paquet', () => {
    expect(NOM_BASE).toBe('korval_com_korval_domaris');
  });

  it('déclare les tables et leurs index, ceux des modules tirés du catalogue', () => {
    expect(schemaBase()).toEqual({
      comptes: 'id, identifiant, role, actif',
      parametres: 'cle',
      journal: 'id, horodatage, action, cible, ordre',
      meta: 'cle',
      formation: 'id, apprenant_id, module_id, etat',
      mes_logements: 'id, cree_le, est_exemple, est_formation, code_bien, date_mise_location, type_logement, designation_bien',
      locataires_baux: 'id, cree_le, est_exemple, est_formation, code_bail, date_entree, date_echeance_bail, locataire_nom',
      loyers_quittances: 'id, cree_le, est_exemple, est_formation, code_quittance, date_echeance, date_paiement, logement_locataire',
      travaux_reparations: 'id, cree_le, est_exemple, est_formation, code_travaux, date_intervention, logement_concerne, nature_travaux',
      revenus_impots_fonciers: 'id, cree_le, est_exemple, est_formation, code_bilan, date_operation, date_echeance, logement_concerne',
    });
    expect(db.verno).toBe(1);
  });

  it.each(['comptes', 'journal', 'meta', 'parametres', 'formation', 'inconnue', ''])(
    'refuse d’enregistrer ou de supprimer dans « %s »',
    async (table) => {
      await expect(enregistrer_fiche(table, { id: 'x', role: 'proprietaire' }, 'pirate')).rejects.toThrow(
        `Table de module inconnue : ${table}`,
      );
      await expect(supprimer_fiches(table, ['x'], 'pirate')).rejects.toThrow('Table de module inconnue');
      for (const t of db.tables) expect(await t.count(), t.name).toBe(0);
    },
  );
});
