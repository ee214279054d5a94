import { describe, expect, it } from 'vitest';
import { moduleParId } from './catalogue';
import { valeursParDefaut } from './nouvelle-fiche';
import type { Fiche } from './types';
import { validerFiche } from './validation-fiche';

const locataires = moduleParId('module2')!;

const bailComplet: Fiche = {
  ...valeursParDefaut(locataires),
  logement_occupe: 'LOG-DMX-001 — Appartement F3 Moungali',
  locataire_nom: 'Grâce Mabiala',
  telephone_locataire: '+242 06 612 34 56',
  piece_identite: 'CNI 1234567',
  quantite: 3,
  prix_unitaire: 150000,
  montant_verse: 300000,
};

describe('validerFiche', () => {
  it.each<[string, Fiche, Record<string, string>]>([
    ['un bail complet', bailComplet, {}],
    [
      'un nom vide, un loyer négatif, une date impossible',
      { ...bailComplet, locataire_nom: '  ', prix_unitaire: -5, date_entree: '31/02/2026' },
      {
        locataire_nom: 'Le champ « Nom complet du locataire » est obligatoire.',
        prix_unitaire: 'Le champ « Loyer mensuel » ne peut pas être négatif.',
        date_entree: "La date 31/02/2026 n'existe pas dans le calendrier.",
      },
    ],
    [
      'une date obligatoire absente et un montant vide',
      { ...bailComplet, date_echeance_bail: undefined, montant_verse: '' },
      {
        date_echeance_bail: 'Le champ « Échéance bail » est obligatoire.',
        montant_verse: 'Le champ « Encaissé à l\'entrée » est obligatoire.',
      },
    ],
    ['des champs calculés vides, des notes vides, une quantité nulle', { ...bailComplet, montant_total: '', observations: '', quantite: 0 }, {}],
    [
      'un loyer avec centimes gardé tel que tapé, une quantité décimale, un total hors limites',
      { ...bailComplet, prix_unitaire: '150000,50', quantite: 2.5, montant_total: 1e24 },
      {
        quantite: 'Nombre entier attendu, sans virgule.',
        prix_unitaire: 'Les montants en FCFA sont des francs entiers.',
        montant_total: '« Total dépôt d\'entrée » dépasse 999 999 999 999 : réduire la quantité ou le prix.',
      },
    ],
  ])('%s', (_cas, valeurs, erreurs) => {
    expect(validerFiche(locataires, valeurs)).toEqual(erreurs);
  });

  it('accepte les centimes dans une devise qui en a', () => {
    expect(validerFiche(locataires, { ...bailComplet, prix_unitaire: 150000.5 }, 'CDF')).toEqual({});
  });
});

describe('un loyer impayé', () => {
  const loyers = moduleParId('module3')!;
  const loyer = (montant_verse: number) => ({
    code_quittance: 'LOY-2026-0001', date_echeance: '05/12/2026', logement_locataire: 'Studio', periode_loyer: 'Décembre 2026',
    quantite: 1, prix_unitaire: 100000, montant_verse, statut: 'En retard / Arriéré', date_paiement: '', mode_reglement: '',
  });

  it.each([
    [0, {}],
    [50000, { date_paiement: 'Le champ « Date encaissement » est obligatoire.', mode_reglement: 'Le champ « Mode de règlement » est obligatoire.' }],
  ])('avec %i encaissé demande date et mode seulement si de l’argent est reçu', (montant, erreurs) => {
    expect(validerFiche(loyers, loyer(montant))).toEqual(erreurs);
  });
});
