import { describe, expect, it } from 'vitest';
import { moduleParId } from './catalogue';
import {
  fichesAffichees,
  fichesPourIndicateurs,
  memesFiltres,
  normaliserRecherche,
  ordonnerParModification,
  TOUS,
  trierFiches,
  valeursIndicateurs,
  type CriteresListe,
  type EstMontant,
} from './liste';
import { avecChampsCalcules } from './nouvelle-fiche';
import type { Fiche } from './types';

const estMontant: EstMontant = (cle, type) =>
  type === 'montant' || (type === 'calcule' && /total|reste|valeur|montant|cout|recette/.test(cle));

const logements = moduleParId('module1')!;
const loyers = moduleParId('module3')!;

const exemples = (id: string): Fiche[] => {
  const module = moduleParId(id)!;
  return module.exemples.map((exemple, i) => ({
    ...avecChampsCalcules(module, exemple),
    id: `ex-${id}-${i + 1}`,
    est_exemple: true,
    modifie_le: `2026-01-0${i + 1}T10:00:00.000Z`,
  }));
};

const criteres = (autres: Partial<CriteresListe>): CriteresListe => ({
  recherche: '',
  filtreStatut: TOUS,
  triColonne: '',
  triSens: 'asc',
  ...autres,
});

const codes = (fiches: readonly Fiche[], cle = 'code_bien') => fiches.map((fiche) => fiche[cle]);

describe('recherche et filtre', () => {
  it.each([
    ['  Réservé ', 'reserve'],
    ['ÉTAT DES LIEUX', 'etat des lieux'],
    ['Ça coûte', 'ca coute'],
  ])('%j se normalise en %j', (texte, normalise) => {
    expect(normaliserRecherche(texte)).toBe(normalise);
  });

  it.each<[string, Partial<CriteresListe>, string[]]>([
    ['« reserve » trouve « Réservé »', { recherche: 'reserve' }, ['LOG-DMX-003']],
    ['le filtre « Loué » et « studio »', { filtreStatut: 'Loué', recherche: 'studio' }, ['LOG-DMX-002']],
    ['le filtre seul', { filtreStatut: 'Loué' }, ['LOG-DMX-001', 'LOG-DMX-002']],
    ['un identifiant', { recherche: 'EX-MODULE1-2' }, ['LOG-DMX-002']],
    ['une date de modification', { recherche: '2026-01-03' }, ['LOG-DMX-003']],
    ['un montant calculé', { recherche: '840000' }, ['LOG-DMX-003']],
    ['des espaces seulement', { recherche: '   ' }, ['LOG-DMX-001', 'LOG-DMX-002', 'LOG-DMX-003']],
    ['une restriction, avant la recherche', { restriction: { ids: ['ex-module1-1', 'ex-module1-3'], libelle: 'Choix' }, recherche: 'reserve' }, ['LOG-DMX-003']],
    ['rien', { recherche: 'moungali', filtreStatut: 'Réservé' }, []],
  ])('%s', (_cas, autres, attendus) => {
    expect(codes(fichesAffichees(exemples('module1'), logements, criteres(autres), estMontant))).toEqual(attendus);
  });
});

describe('tri', () => {
  it.each<[string, string, 'asc' | 'desc', string[]]>([
    ['dates par année, mois, jour', 'date_mise_location', 'asc', ['LOG-DMX-001', 'LOG-DMX-002', 'LOG-DMX-003']],
    ['dates décroissantes', 'date_mise_location', 'desc', ['LOG-DMX-003', 'LOG-DMX-002', 'LOG-DMX-001']],
    ['montants calculés en nombres', 'montant_total', 'asc', ['LOG-DMX-002', 'LOG-DMX-001', 'LOG-DMX-003']],
    ['textes en ordre français', 'type_logement', 'asc', ['LOG-DMX-001', 'LOG-DMX-003', 'LOG-DMX-002']],
  ])('%s', (_cas, colonne, sens, attendus) => {
    const fiches = ordonnerParModification(exemples('module1'));
    expect(codes(trierFiches(fiches, logements, colonne, sens, estMontant))).toEqual(attendus);
  });

  it('compte un montant vide pour 0 et garde l’ordre des égaux, dans les deux sens', () => {
    const fiches = [
      { code_quittance: 'A', montant_total: 150000 },
      { code_quittance: 'B', montant_total: 65000 },
      { code_quittance: 'C', montant_total: '' },
      { code_quittance: 'D', montant_total: 65000 },
    ];
    const trier = (sens: 'asc' | 'desc') => codes(trierFiches(fiches, loyers, 'montant_total', sens, estMontant), 'code_quittance');
    expect(trier('asc')).toEqual(['C', 'B', 'D', 'A']);
    expect(trier('desc')).toEqual(['A', 'B', 'D', 'C']);
  });

  it('classe les textes avec accents et casse à la française, une date mal formée restant un texte', () => {
    const noms = ['étage', 'Zone', 'Eau', 'ecole', 'Élan'].map((nom) => ({ designation_bien: nom }));
    expect(codes(trierFiches(noms, logements, 'designation_bien', 'asc', estMontant), 'designation_bien')).toEqual([
      'Eau',
      'ecole',
      'Élan',
      'étage',
      'Zone',
    ]);
    const dates = ['01/02/2026', '2025-12-31', '15/07/2025'].map((date) => ({ date_mise_location: date }));
    expect(codes(trierFiches(dates, logements, 'date_mise_location', 'asc', estMontant), 'date_mise_location')).toEqual([
      '15/07/2025',
      '2025-12-31',
      '01/02/2026',
    ]);
  });

  it('garde l’ordre de modification, le plus récent d’abord, sans colonne de tri', () => {
    const fiches = [{ id: 'a', modifie_le: '2026-01-01T00:00:00.000Z' }, { id: 'b' }, { id: 'c', modifie_le: '2026-03-01T00:00:00.000Z' }];
    expect(fichesAffichees(ordonnerParModification(fiches), logements, criteres({}), estMontant).map((f) => f.id)).toEqual([
      'c',
      'a',
      'b',
    ]);
  });
});

describe('indicateurs', () => {
  const ajoutee: Fiche = { id: 'u1', statut: 'Loué', quantite: 1, prix_unitaire: 100000, montant_total: 100000, reste_a_payer: 0 };

  it('ne comptent les exemples que lorsque rien d’autre n’est affiché', () => {
    expect(fichesPourIndicateurs(exemples('module1'))).toHaveLength(3);
    expect(fichesPourIndicateurs([...exemples('module1'), ajoutee])).toEqual([ajoutee]);
  });

  it('suivent les fiches affichées', () => {
    expect(valeursIndicateurs(logements, exemples('module1')).map((i) => i.valeur)).toEqual([1270000, 280000, 2, 3]);
    expect(valeursIndicateurs(logements, [...exemples('module1'), ajoutee])).toEqual([
      { libelle: 'Total dépôt exigé', estMontant: true, valeur: 100000 },
      { libelle: 'Reste à recouvrer', estMontant: true, valeur: 0 },
      { libelle: 'Logements (Loué)', estMontant: false, valeur: 1 },
      { libelle: 'Total logements', estMontant: false, valeur: 1 },
    ]);
  });
});

describe('période', () => {
  const payee = 'Payé — Quittance émise';
  const quittances: Fiche[] = [
    { id: 'decembre', code_quittance: 'LOY-2026-0001', date_echeance: '05/12/2025', statut: payee, montant_total: 150000, reste_a_payer: 0 },
    { id: 'janvier', code_quittance: 'LOY-2026-0002', date_echeance: '05/01/2026', statut: payee, montant_total: 150000, reste_a_payer: 0 },
    { id: 'fevrier', code_quittance: 'LOY-2026-0003', date_echeance: '05/02/2026', statut: 'Paiement partiel', montant_total: 65000, reste_a_payer: 25000 },
    { id: 'sans-date', code_quittance: 'LOY-2026-0004', statut: payee, montant_total: 65000, reste_a_payer: 0 },
  ];
  const annee2026 = { du: '01/01/2026', au: '31/12/2026' };
  const affichees = (autres: Partial<CriteresListe>) => fichesAffichees(quittances, loyers, criteres(autres), estMontant);

  it('compte une année par la date d’échéance, non par l’année écrite dans le code', () => {
    expect(affichees({ recherche: '2026' }).map((f) => f.id)).toEqual(['decembre', 'janvier', 'fevrier', 'sans-date']);
    const annee = affichees({ periode: annee2026 });
    expect(annee.map((f) => f.id)).toEqual(['janvier', 'fevrier']);
    expect(valeursIndicateurs(loyers, annee).map((i) => i.valeur)).toEqual([215000, 25000, 1, 2]);
  });

  it.each<[string, Partial<CriteresListe>, string[]]>([
    ['avec le filtre de statut', { periode: annee2026, filtreStatut: payee }, ['janvier']],
    ['avec une recherche', { periode: annee2026, recherche: '0003' }, ['fevrier']],
    ['triée', { periode: annee2026, triColonne: 'date_echeance', triSens: 'desc' }, ['fevrier', 'janvier']],
  ])('se combine %s', (_cas, autres, attendus) => {
    expect(affichees(autres).map((f) => f.id)).toEqual(attendus);
  });
});

describe('changement de filtres', () => {
  const base = criteres({ recherche: 'loyer', periode: { du: '01/01/2026', au: '' } });
  it.each<[string, Partial<CriteresListe>, boolean]>([
    ['un autre tri', { triColonne: 'montant_total', triSens: 'desc' }, true],
    ['la même période réécrite', { periode: { du: '01/01/2026', au: '' } }, true],
    ['une autre recherche', { recherche: 'loyers' }, false],
    ['un autre statut', { filtreStatut: 'Annulé' }, false],
    ['une autre fin de période', { periode: { du: '01/01/2026', au: '3' } }, false],
    ['la période retirée', { periode: { du: '', au: '' } }, false],
  ])('%s : mêmes filtres = %s', (_cas, changement, memes) => {
    expect(memesFiltres(base, { ...base, ...changement })).toBe(memes);
  });
});
