import { describe, expect, it } from 'vitest';
import { avertissementSolde, estStatutAnnule } from './avertissements';

const LOYERS = ['Payé — Quittance émise', 'Paiement partiel', 'Annulé'];

describe('estStatutAnnule', () => {
  it.each([
    ['Annulé', true],
    ['Annulée', true],
    [' annulation demandée', true],
    ['ANNULÉ', true],
    ['Payé — Quittance émise', false],
    ['Non annulé', false],
    [undefined, false],
  ])('%j → %s', (statut, attendu) => {
    expect(estStatutAnnule(statut)).toBe(attendu);
  });
});

describe('avertissementSolde', () => {
  it.each([
    ['Payé — Quittance émise', 100000, LOYERS, 'Solde restant : 100\u00a0000 FCFA — choisir « Paiement partiel » ?'],
    ['Terminé & soldé', 5000, ['Terminé & soldé', 'En cours'], 'Solde restant : 5\u00a0000 FCFA'],
    ['Payé — Quittance émise', 0, LOYERS, null],
    ['Payé — Quittance émise', '', LOYERS, null],
    ['Paiement partiel', 100000, LOYERS, null],
    ['', 100000, LOYERS, null],
  ])('%j avec %j restant', (statut, reste, options, attendu) => {
    expect(avertissementSolde(statut, reste, options, 'FCFA')).toBe(attendu);
  });
});
