import { describe, expect, it } from 'vitest';
import { rentabiliteParLogement } from './rentabilite-logements';

describe('rentabiliteParLogement', () => {
  const registres = {
    biens: [
      { code_bien: 'LOG-1', designation_bien: 'Villa Bacongo' },
      { code_bien: 'LOG-2', designation_bien: 'Studio Poto-Poto' },
    ],
    baux: [
      { code_bail: 'BAIL-1', code_bien: 'LOG-1', date_entree: '01/03/2026', statut: 'Bail actif' },
      { code_bail: 'BAIL-2', code_bien: 'LOG-2', date_entree: '01/01/2025', date_echeance_bail: '30/04/2026', statut: 'Sorti — Caution restituée' },
      { code_bail: 'BAIL-3', code_bien: '', date_entree: '01/01/2026', statut: 'Bail actif' },
    ],
    loyers: [
      { code_bail: 'BAIL-1', date_paiement: '02/03/2026', montant_verse: 200000 },
      { code_bail: 'BAIL-1', date_paiement: '02/04/2026', montant_verse: 200000, statut: 'Annulé' },
      { code_bail: 'BAIL-1', date_paiement: '30/12/2025', montant_verse: 200000 },
      { code_bail: 'BAIL-2', date_paiement: '', date_echeance: '05/02/2026', montant_verse: 80000 },
      { code_bail: 'BAIL-3', date_paiement: '05/02/2026', montant_verse: 50000 },
      { code_bail: '', date_paiement: '05/02/2026', montant_verse: 10000 },
    ],
    travaux: [
      { code_bien: 'LOG-1', date_intervention: '10/05/2026', montant_verse: 60000, imputation: 'Partagé bailleur / locataire' },
      { code_bien: 'LOG-1', date_intervention: '10/05/2026', montant_verse: 90000, imputation: 'À la charge du locataire' },
      { code_bien: 'LOG-2', date_intervention: '10/05/2026', montant_verse: 25000, imputation: 'À la charge du bailleur' },
      { code_bien: 'LOG-9', date_intervention: '10/05/2026', montant_verse: 5000, imputation: 'À la charge du bailleur' },
    ],
    fiscal: [
      { code_bien: 'LOG-1', date_operation: '15/06/2026', montant_verse: 40000, categorie_fiscale: 'Taxe foncière / Contribution' },
      { code_bien: 'LOG-1', date_operation: '15/06/2026', montant_verse: 99000, categorie_fiscale: 'Réserve travaux & imprévus' },
      { code_bien: 'LOG-2', date_operation: '15/06/2026', montant_verse: 12000, categorie_fiscale: 'Assurance habitation propriétaire' },
      { code_bien: 'LOG-2', date_operation: '15/06/2025', montant_verse: 12000, categorie_fiscale: 'Assurance habitation propriétaire' },
    ],
  };

  it('nets each property’s year from its linked records, the landlord’s share of works only', () => {
    const annee = rentabiliteParLogement(registres, 2026);
    expect(annee.lignes).toEqual([
      { codeBien: 'LOG-1', designation: 'Villa Bacongo', moisOccupes: 10, loyers: 200000, travaux: 30000, taxes: 40000, net: 130000 },
      { codeBien: 'LOG-2', designation: 'Studio Poto-Poto', moisOccupes: 4, loyers: 80000, travaux: 25000, taxes: 12000, net: 43000 },
    ]);
    expect(annee.total).toEqual({ loyers: 280000, travaux: 55000, taxes: 52000, net: 173000 });
    expect(annee.nonRattache).toEqual({ loyers: 60000, travaux: 5000, taxes: 0, net: 55000 });
  });
});
