import { describe, expect, it } from 'vitest';
import { estMontant } from '../domaine/montants';
import { moduleParId } from '../domaine/catalogue';
import { cleStatutCarte, rolesCarte } from './carte-fiche';

const module = (id: string) => moduleParId(id)!;

describe('rolesCarte', () => {
  it.each([
    ['module1', { code_bien: 'code', type_logement: 'detail', designation_bien: 'texte', montant_total: 'montant', statut: 'statut' }, null],
    ['module2', { code_bail: 'code', locataire_nom: 'texte', logement_occupe: 'detail', montant_total: 'montant' }, 'statut'],
    ['module3', { code_quittance: 'code', logement_locataire: 'texte', periode_loyer: 'detail', montant_total: 'montant' }, 'statut'],
    ['module4', { code_travaux: 'code', logement_concerne: 'texte', nature_travaux: 'detail', montant_total: 'montant' }, 'statut'],
  ])('%s', (id, roles, statut) => {
    expect(Object.fromEntries(rolesCarte(module(id), estMontant))).toEqual(roles);
    expect(cleStatutCarte(module(id))).toBe(statut);
  });
});
