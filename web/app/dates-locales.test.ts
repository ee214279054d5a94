import { describe, expect, it } from 'vitest';
import { dateLocale, horodatageLocal } from './dates-locales';

describe('instants à l’heure locale', () => {
  it.each([
    ['2026-05-10T08:03:27.512Z', 'UTC', '2026-05-10 08:03:27'],
    // Brazzaville is an hour ahead: a late entry belongs to the next day there.
    ['2026-05-10T23:03:27.512Z', 'Africa/Brazzaville', '2026-05-11 00:03:27'],
    ['2026-01-01T02:00:00.000Z', 'America/Sao_Paulo', '2025-12-31 23:00:00'],
    ['pas une date', 'UTC', 'pas une date'],
    ['', 'UTC', ''],
  ])('horodatage %s à %s → %s', (iso, fuseau, attendu) => {
    expect(horodatageLocal(iso, fuseau)).toBe(attendu);
  });

  it.each([
    ['2026-12-11T23:30:00.000Z', 'Africa/Brazzaville', '12/12/2026'],
    ['2026-12-12T00:30:00.000Z', 'America/Sao_Paulo', '11/12/2026'],
    ['2026-12-12T12:00:00.000Z', 'UTC', '12/12/2026'],
    ['n’importe quoi', 'UTC', null],
  ])('date de %s à %s → %s', (iso, fuseau, attendu) => {
    expect(dateLocale(iso, fuseau)).toBe(attendu);
  });

  it('prend le fuseau de la machine quand aucun n’est donné', () => {
    const instant = new Date(2026, 4, 10, 9, 3, 27);
    expect(horodatageLocal(instant.toISOString())).toBe('2026-05-10 09:03:27');
    expect(dateLocale(instant.toISOString())).toBe('10/05/2026');
  });
});
