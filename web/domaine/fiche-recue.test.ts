import { describe, expect, it } from 'vitest';
import { idFicheValide, metadonneesLocales, versionValide } from './fiche-recue';
import type { Fiche } from './types';

describe('idFicheValide', () => {
  it.each<[string, unknown, boolean]>([
    ['uuid', '8f0c2a4e-3b1d-4c5e-9f6a-7b8c9d0e1f2a', true],
    ['128 characters', 'a'.repeat(128), true],
    ['128 emoji (256 UTF-16 units)', '😀'.repeat(128), true],
    ['129 characters', 'a'.repeat(129), false],
    ['empty', '', false],
    ['number', 12, false],
    ['line feed', 'a\nb', false],
    ['NUL', 'a\u0000', false],
    ['DEL', 'a\u007f', false],
    ['C1 control', 'a\u0085', false],
  ])('%s', (_nom, id, valide) => {
    expect(idFicheValide(id)).toBe(valide);
  });
});

describe('versionValide', () => {
  it.each<[unknown, boolean]>([
    [0, true],
    [7, true],
    [Number.MAX_SAFE_INTEGER, true],
    [Number.MAX_SAFE_INTEGER + 1, false],
    [9e21, false],
    [-1, false],
    [1.5, false],
    ['3', false],
    [Number.NaN, false],
    [undefined, false],
  ])('%s', (version, valide) => {
    expect(versionValide(version)).toBe(valide);
  });
});

describe('metadonneesLocales', () => {
  const envoyee: Fiche = {
    id: 'a',
    designation: { toString: 0 },
    op_uuid: 'de-l-expediteur',
    version_enregistrement: 9e15,
    cree_le: '1999-01-01T00:00:00.000Z',
    modifie_le: '2099-01-01T00:00:00.000Z',
    est_exemple: true,
    est_formation: true,
  };
  const locales = { op_uuid: 'op-local', version: 4, maintenant: '2026-05-01T10:00:00.000Z' };

  it.each<[string, Fiche | undefined, Partial<Fiche>]>([
    ['new record: real, created now', undefined, { est_exemple: false, cree_le: '2026-05-01T10:00:00.000Z' }],
    ['stored real record stays real', { id: 'a', est_exemple: false, cree_le: '2026-01-01T00:00:00.000Z' }, { est_exemple: false, cree_le: '2026-01-01T00:00:00.000Z' }],
    ['stored sample stays a sample', { id: 'a', est_exemple: true, cree_le: '2026-01-01T00:00:00.000Z' }, { est_exemple: true, cree_le: '2026-01-01T00:00:00.000Z' }],
  ])('%s', (_nom, stockee, attendu) => {
    expect(metadonneesLocales(envoyee, stockee, locales)).toEqual({
      id: 'a',
      designation: '{"toString":0}',
      op_uuid: 'op-local',
      version_enregistrement: 4,
      modifie_le: '2026-05-01T10:00:00.000Z',
      est_formation: false,
      ...attendu,
    });
  });
});
