import { describe, expect, it } from 'vitest';
import {
  ANNEES_CALENDRIER,
  avancerDecennie,
  dateCalendrier,
  dateChoisie,
  grilleMois,
  jourActif,
  reculerDecennie,
} from './calendrier';

const aujourdhui = new Date(2026, 10, 20, 8, 30);

describe('dateCalendrier', () => {
  it.each([
    ['15/07/1905', { annee: 1905, mois: 6, jour: 15 }],
    [' 29/02/2024 ', { annee: 2024, mois: 1, jour: 29 }],
    ['', { annee: 2026, mois: 10, jour: 20 }],
    ['31/02/2024', { annee: 2026, mois: 10, jour: 20 }],
    ['20/11/202', { annee: 2026, mois: 10, jour: 20 }],
  ])('%j ouvre sur %j', (texte, position) => {
    expect(dateCalendrier(texte, aujourdhui)).toEqual(position);
  });
});

describe('années et décennies', () => {
  it('propose chaque année de 1920 à 2050', () => {
    expect(ANNEES_CALENDRIER).toHaveLength(131);
    expect([ANNEES_CALENDRIER[0], ANNEES_CALENDRIER.at(-1)]).toEqual([1920, 2050]);
  });

  it.each([
    [1905, 1920, 1915],
    [1935, 1925, 1945],
    [2045, 2035, 2050],
    [2050, 2040, 2050],
  ])('depuis %i : -10a donne %i, +10a donne %i', (annee, avant, apres) => {
    expect([reculerDecennie(annee), avancerDecennie(annee)]).toEqual([avant, apres]);
  });
});

describe('grilleMois', () => {
  it.each([
    ['février 2024 (jeudi, bissextile)', 2024, 1, 3, 29],
    ['février 2023', 2023, 1, 2, 28],
    ['mars 2026 (dimanche)', 2026, 2, 6, 31],
    ['juin 2026 (lundi)', 2026, 5, 0, 30],
    ['février 1900 (non bissextile)', 1900, 1, 3, 28],
  ])('%s', (_mois, annee, mois, casesVides, nombreJours) => {
    const grille = grilleMois(annee, mois);
    expect(grille.casesVides).toBe(casesVides);
    expect(grille.jours).toEqual(Array.from({ length: nombreJours }, (_, i) => i + 1));
  });
});

describe('jour choisi et jour actif', () => {
  it('écrit le jour choisi en JJ/MM/AAAA', () => {
    expect(dateChoisie(5, 0, 2027)).toBe('05/01/2027');
  });

  it.each([
    ['20/11/2026', 2026, 10, 20],
    ['20/11/2026', 2026, 9, undefined],
    ['20/11/2026', 2025, 10, undefined],
    ['31/11/2026', 2026, 10, undefined],
  ])('%j dans %i-%i : %j', (valeur, annee, mois, jour) => {
    expect(jourActif(valeur, annee, mois)).toBe(jour);
  });
});
