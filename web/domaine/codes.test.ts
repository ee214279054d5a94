import { describe, expect, it } from 'vitest';
import { CarnetCodes, codesNumerotes, formaterCode, lireCode, prochainNumero } from './codes';
import { codeDejaPris } from './numerotation';
import type { Fiche } from './types';

const T = 'loyers_quittances';
const quittance = (id: string, code: unknown, autres: Partial<Fiche> = {}): Fiche => ({ id, code_quittance: code, ...autres });

describe('numéro suivant d’une suite', () => {
  it.each<[string, Fiche[], number]>([
    ['aucune fiche', [], 1],
    ['suite continue', [quittance('a', 'LOY-2026-0001'), quittance('b', 'LOY-2026-0002')], 3],
    ['trou : un au-dessus du plus haut', [quittance('a', 'LOY-2026-0001'), quittance('b', 'LOY-2026-0007')], 8],
    ['ordre de saisie indifférent', [quittance('a', 'LOY-2026-0012'), quittance('b', 'LOY-2026-0003')], 13],
    ['autre année', [quittance('a', 'LOY-2025-0040'), quittance('b', 'LOY-2026-0002')], 3],
    ['seulement l’an passé', [quittance('a', 'LOY-2025-0040')], 1],
    ['autre préfixe', [quittance('a', 'LOC-2026-0009'), quittance('b', 'LOY-2026-0001')], 2],
    ['exemples à part', [quittance('a', 'LOY-2026-0001'), quittance('b', 'LOY-2026-0050', { est_exemple: true })], 2],
    ['formation à part', [quittance('a', 'LOY-2026-0001'), quittance('b', 'LOY-2026-0050', { est_formation: true })], 2],
    ['espaces autour', [quittance('a', ' LOY-2026-0004 ')], 5],
    ['au-delà de 9999', [quittance('a', 'LOY-2026-9999')], 10000],
    [
      'codes mal formés ignorés',
      ['LOY-2026-12', 'loy-2026-0030', 'LOY-26-0030', 'LOY-2026-0030-bis', 'QUIT-DMX-001', 'LOY 2026 0030', '', null, 31].map((c, i) => quittance(`m${i}`, c)),
      1,
    ],
  ])('%s', (_cas, fiches, attendu) => {
    expect(prochainNumero(codesNumerotes(fiches, 'code_quittance'), 'LOY', 2026)).toBe(attendu);
  });

  it('écrit quatre chiffres au moins et relit ce qu’il écrit', () => {
    expect([formaterCode('LOY', 2026, 1), formaterCode('TRA', 2027, 10000)]).toEqual(['LOY-2026-0001', 'TRA-2027-10000']);
    expect(lireCode('REV-2026-0042')).toEqual({ prefixe: 'REV', annee: 2026, numero: 42 });
  });
});

describe('codes proposés aux nouvelles fiches', () => {
  const carnet = () => {
    const c = new CarnetCodes();
    c.noterTable(T, [quittance('a', 'LOY-2026-0001'), quittance('b', 'LOY-2026-0002'), quittance('x', 'LOY-2026-0090', { est_exemple: true })], 'code_quittance');
    return c;
  };

  it('propose de nouveau le même numéro tant qu’il n’est pas enregistré', async () => {
    const c = carnet();
    expect(c.proposer('LOY', 2026)).toBe(3);
    await Promise.resolve();
    expect(c.proposer('LOY', 2026)).toBe(3);
    c.noterCode(T, 'LOY-2026-0003');
    expect(c.proposer('LOY', 2026)).toBe(4);
  });

  it('fait se suivre les codes proposés d’un même coup (les lignes d’un fichier)', () => {
    const c = carnet();
    expect([c.proposer('LOY', 2026), c.proposer('LOY', 2026), c.proposer('TRA', 2026), c.proposer('LOY', 2027)]).toEqual([3, 4, 1, 1]);
  });

  it('oublie les numéros d’une table relue sans eux (fiches supprimées)', () => {
    const c = carnet();
    c.noterTable(T, [quittance('a', 'LOY-2026-0001')], 'code_quittance');
    expect(c.proposer('LOY', 2026)).toBe(2);
  });
});

describe('code déjà pris par une autre fiche', () => {
  const stockees = [
    quittance('a', 'LOY-2026-0001'),
    quittance('b', 'LOY-2026-0002'),
    quittance('c', 'LOY-2026-0002'),
    quittance('d', 'Reçu A-12'),
    quittance('ex', 'QUIT-DMX-001', { est_exemple: true }),
    quittance('fo', 'LOY-2026-0009', { est_formation: true }),
  ];

  it.each<[string, Fiche, boolean]>([
    ['nouvelle fiche, code libre', quittance('n', 'LOY-2026-0003'), false],
    ['nouvelle fiche, code pris', quittance('n', 'LOY-2026-0001'), true],
    ['nouvelle fiche, code pris à des espaces près', quittance('n', ' LOY-2026-0001'), true],
    ['fiche qui garde son code', quittance('a', 'LOY-2026-0001'), false],
    ['fiche ancienne qui garde un code partagé', quittance('b', 'LOY-2026-0002'), false],
    ['fiche qui prend le code d’une autre', quittance('a', 'LOY-2026-0002'), true],
    ['code d’un exemple', quittance('n', 'QUIT-DMX-001'), false],
    ['code d’une fiche d’entraînement', quittance('n', 'LOY-2026-0009'), false],
    ['fiche d’entraînement au code pris', quittance('n', 'LOY-2026-0001', { est_formation: true }), false],
    ['code vide', quittance('n', ''), false],
    ['code hors suite pris', quittance('n', 'Reçu A-12'), true],
  ])('%s', (_cas, fiche, attendu) => {
    expect(codeDejaPris(T, fiche, stockees)).toBe(attendu);
  });
});
