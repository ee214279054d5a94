import { afterEach, describe, expect, it, vi } from 'vitest';
import { MODULES, moduleParId } from './catalogue';
import { montantTotal, resteAPayer } from './formules';
import { avecChampsCalcules, valeursParDefaut } from './nouvelle-fiche';
import type { Fiche } from './types';

afterEach(() => {
  vi.useRealTimers();
});

const module = (id: string) => moduleParId(id)!;

describe('catalogue des modules', () => {
  it('liste les cinq modules dans leur ordre', () => {
    expect(MODULES.map((m) => [m.id, m.nomCourt, m.icone, m.table, m.objetCentral])).toEqual([
      ['module1', 'Logements', 'accueil', 'mes_logements', 'Logement'],
      ['module2', 'Locataires', 'client', 'locataires_baux', 'Bail locataire'],
      ['module3', 'Loyers', 'paiement', 'loyers_quittances', 'Quittance loyer'],
      ['module4', 'Travaux', 'parametres', 'travaux_reparations', 'Intervention'],
      ['module5', 'Rentabilité', 'document', 'revenus_impots_fonciers', 'Bilan foncier'],
    ]);
  });

  it('nomme les indicateurs de chaque module', () => {
    expect(MODULES.map((m) => m.indicateurs.map((i) => [i.libelle, i.estMontant ?? false]))).toEqual([
      [['Total dépôt exigé', true], ['Reste à recouvrer', true], ['Logements (Loué)', false], ['Total logements', false]],
      [['Total dépôt d\'entrée', true], ['Reste à recouvrer', true], ['Locataires (Bail actif)', false], ['Total locataires', false]],
      [['Total loyer dû', true], ['Reste à recouvrer', true], ['Loyers (Payé — Quittance émise)', false], ['Total loyers', false]],
      [
        ['Coût à la charge du bailleur', true],
        ['Reste à payer', true],
        ['Part du locataire', true],
        ['Retenu sur caution', true],
        ['Travaux (Terminé & soldé)', false],
        ['Total travaux', false],
      ],
      [['Montant total', true], ['Reste à payer', true], ['Rentabilité (À jour / Soldé)', false], ['Total rentabilité', false]],
    ]);
  });

  it.each(MODULES.map((m) => [m.id, m] as const))('%s : colonnes, statut, choix et exemples cohérents', (_id, m) => {
    const cles = m.champs.map((c) => c.cle);
    expect(new Set(cles).size).toBe(cles.length);
    for (const colonne of [...m.colonnes, m.triDefaut.colonne]) expect(cles).toContain(colonne);
    expect(m.champs.filter((c) => c.type === 'statut')).toHaveLength(1);
    for (const exemple of m.exemples) {
      for (const champ of m.champs) {
        if (champ.type === 'calcule') continue;
        expect(exemple, champ.cle).toHaveProperty(champ.cle);
        if (champ.options) expect(champ.options, champ.cle).toContain(exemple[champ.cle]);
      }
    }
  });

  it('calcule les exemples comme le tableau des exemples les donne', () => {
    const totaux = MODULES.map((m) =>
      m.exemples.map((e) => {
        const calcule = avecChampsCalcules(m, e);
        return [calcule.montant_total, calcule.reste_a_payer];
      }),
    );
    expect(totaux).toEqual([
      [[300000, 0], [130000, 0], [840000, 280000]],
      [[450000, 0], [195000, 0], [1120000, 280000]],
      [[150000, 0], [65000, 25000], [150000, 0]],
      [[35000, 0], [112000, 32000], [60000, 0]],
      [[85000, 0], [110000, 0], [150000, 50000]],
    ]);
  });
});

describe('formules', () => {
  it.each<[string, Fiche, number, number]>([
    ['3 × 280 000, 1 000 000 versés', { quantite: 3, prix_unitaire: 280000, montant_verse: 1000000 }, 840000, 0],
    ['3 × 150 000, 300 000 versés', { quantite: 3, prix_unitaire: 150000, montant_verse: 300000 }, 450000, 150000],
    ['quantité vide', { quantite: '', prix_unitaire: 150000, montant_verse: '' }, 0, 0],
    ['valeurs absentes', {}, 0, 0],
    ['texte non numérique', { quantite: 'deux', prix_unitaire: 1000, montant_verse: 0 }, 0, 0],
    ['texte numérique', { quantite: '2', prix_unitaire: ' 1000 ', montant_verse: '500' }, 2000, 1500],
    ['quantité négative', { quantite: -2, prix_unitaire: 1000, montant_verse: 0 }, 0, 0],
    ['total stocké ignoré', { quantite: 1, prix_unitaire: 1000, montant_total: 99999, montant_verse: 400 }, 1000, 600],
  ])('%s', (_cas, fiche, total, reste) => {
    expect(montantTotal(fiche)).toBe(total);
    expect(resteAPayer(fiche)).toBe(reste);
  });
});

describe('nouvelle fiche', () => {
  it('propose les valeurs par défaut du module 3', () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2026, 11, 13, 10, 20, 30, 42));
    expect(valeursParDefaut(module('module3'))).toEqual({
      code_quittance: 'LOY-2026-0001',
      date_echeance: '13/12/2026',
      date_paiement: '13/12/2026',
      logement_locataire: '',
      periode_loyer: '',
      mode_reglement: 'Espèces',
      quantite: '',
      prix_unitaire: '',
      montant_total: '',
      montant_verse: '',
      reste_a_payer: '',
      statut: 'Payé — Quittance émise',
      observations: '',
      code_bail: '',
    });
  });
});

describe('indicateurs', () => {
  const valeurs = (id: string, fiches: Fiche[]) => module(id).indicateurs.map((i) => i.formule(fiches));
  const exemplesCalcules = (id: string) => module(id).exemples.map((e) => avecChampsCalcules(module(id), e));

  it('donnent 1 270 000, 280 000, 2 et 3 sur les trois exemples du module 1', () => {
    expect(valeurs('module1', exemplesCalcules('module1'))).toEqual([1270000, 280000, 2, 3]);
  });

  it("écartent « Annulée » et « Annulé » des montants mais les comptent dans le total", () => {
    const annulee = { statut: 'Annulée', montant_total: 500000, reste_a_payer: 100000 };
    expect(valeurs('module1', [...exemplesCalcules('module1'), annulee])).toEqual([1270000, 280000, 2, 4]);
    const annule = { statut: 'Annulé', montant_total: 500000, reste_a_payer: 100000 };
    const payee = { statut: 'Payé — Quittance émise', montant_total: 150000, reste_a_payer: 20000 };
    expect(valeurs('module3', [annule, payee, { statut: 'Annulé', montant_total: '' }])).toEqual([150000, 20000, 1, 3]);
  });

  it('comptent au bailleur sa part des travaux : 177 000, dont 32 000 à payer, 30 000 au locataire, rien sur caution', () => {
    expect(valeurs('module4', exemplesCalcules('module4'))).toEqual([177000, 32000, 30000, 0, 2, 3]);
  });
});
