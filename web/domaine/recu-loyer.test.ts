import { describe, expect, it } from 'vitest';
import { declarationRecu, encaissementDuSolde, mentionResteDu, natureRecu, nomFichierRecu, statutLoyerSelonMontants } from './recu-loyer';

const loyer = (montant_verse: number, statut: string) => ({
  code_quittance: 'LOY-2026-0004',
  periode_loyer: 'Décembre 2026',
  quantite: 1,
  prix_unitaire: 150000,
  montant_verse,
  statut,
});

describe('natureRecu', () => {
  it.each([
    ['paid in full', loyer(150000, 'Payé — Quittance émise'), 'quittance'],
    ['more than due', loyer(200000, 'Payé — Quittance émise'), 'quittance'],
    ['part paid, status still "paid"', loyer(100000, 'Payé — Quittance émise'), 'recu-partiel'],
    ['paid in full but marked partial', loyer(150000, 'Paiement partiel'), 'recu-partiel'],
    ['late', loyer(150000, 'En retard / Arriéré'), 'recu-partiel'],
    ['cancelled', loyer(150000, 'Annulé'), 'recu-partiel'],
    ['nothing paid', loyer(0, ''), 'recu-partiel'],
    ['nothing due, nothing paid', { montant_verse: 0, statut: 'Payé — Quittance émise' }, 'recu-partiel'],
  ])('%s → %s', (_, fiche, nature) => {
    expect(natureRecu(fiche)).toBe(nature);
  });
});

it('states the amount in figures and words, and what a partial payment leaves due', () => {
  const parties = { signataire: 'M. Jean Ekane', locataire: 'Awa Diallo', logement: 'Studio Bacongo, rue 12', devise: 'FCFA' };
  expect(declarationRecu(loyer(150000, 'Payé — Quittance émise'), parties)[0]!.replace(/\s/g, ' ')).toBe(
    'Je soussigné(e) M. Jean Ekane, bailleur, reconnais avoir reçu de Awa Diallo la somme de 150 000 FCFA (cent cinquante mille francs CFA) au titre du loyer de Décembre 2026 pour le logement Studio Bacongo, rue 12, et lui en donne quittance, sous réserve de tous mes droits.',
  );
  const partiel = declarationRecu(loyer(100000, 'Paiement partiel'), parties)[0]!;
  expect(partiel).toContain('(cent mille francs CFA)');
  expect(partiel).toContain("n'est pas soldé");
  expect(partiel).not.toMatch(/quittance/i);
  expect(mentionResteDu(loyer(100000, 'Paiement partiel'), 'FCFA')?.replace(/\s/g, ' ')).toBe('Reste dû : 50 000 FCFA');
  expect(mentionResteDu(loyer(150000, 'Payé — Quittance émise'), 'FCFA')).toBeUndefined();
});

it.each([
  [loyer(150000, 'Payé — Quittance émise'), 'quittance-loy-2026-0004-awa-diallo-decembre-2026'],
  [loyer(100000, 'Paiement partiel'), 'recu-partiel-loy-2026-0004-awa-diallo-decembre-2026'],
])('nomFichierRecu %#', (fiche, nom) => {
  expect(nomFichierRecu(fiche, 'Awa Diallo')).toBe(nom);
});

it.each([
  [150000, 'Payé — Quittance émise'],
  [160000, 'Payé — Quittance émise'],
  [60000, 'Paiement partiel'],
  [0, 'En retard / Arriéré'],
  ['', 'En retard / Arriéré'],
])('a rent of 150 000 with %j received is « %s »', (montant_verse, statut) => {
  expect(statutLoyerSelonMontants({ quantite: 1, prix_unitaire: 150000, montant_verse })).toBe(statut);
});

it('the balance of a partial payment is a new payment on the same lease and period, for the rest', () => {
  const partiel = { ...loyer(100000, 'Paiement partiel'), code_bail: 'BAIL-B', logement_locataire: 'Studio', date_echeance: '05/12/2026' };
  expect(encaissementDuSolde(partiel, '14/12/2026')).toEqual({
    code_bail: 'BAIL-B', logement_locataire: 'Studio', periode_loyer: 'Décembre 2026', date_echeance: '05/12/2026',
    quantite: 1, prix_unitaire: 50000, montant_verse: 50000, date_paiement: '14/12/2026', observations: 'Solde de LOY-2026-0004',
  });
  expect(encaissementDuSolde(loyer(150000, 'Payé — Quittance émise'), '14/12/2026')).toBeNull();
  expect(encaissementDuSolde(loyer(100000, 'Annulé'), '14/12/2026')).toBeNull();
});
