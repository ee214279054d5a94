import { describe, expect, it } from 'vitest';
import { construirePaquet, lirePaquet } from './paquet';

const T = 'logements';
const locale = { id: 'a', op_uuid: 'o1', version_enregistrement: 2, modifie_le: 'T1', designation: 'Villa' };

describe('package file', () => {
  it('is written with two-space indentation, without training records, and read back', () => {
    const texte = construirePaquet({ [T]: [locale, { id: 'f', est_formation: true }] }, [{ table: T, id: 'z' }], new Date(0));
    expect(texte).toContain('\n  "version_format": 1');
    expect(lirePaquet(texte)?.tables[T]).toEqual([locale]);
  });
  it.each([['not JSON', '{'], ['no tables', '{"tombstones":[]}'], ['a list', '[]']])('%s is invalid', (_nom, texte) => {
    expect(lirePaquet(texte)).toBeNull();
  });
});
