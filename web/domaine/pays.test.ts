import { describe, expect, it } from 'vitest';
import { libellePays, paysParCode } from './pays';

describe('pays', () => {
  it.each(['FR', '', undefined, null, 42])('paysParCode(%j) rend la République du Congo', (code) => {
    expect(paysParCode(code).nom).toBe('République du Congo');
  });

  it('libelle un pays avec son indicatif et sa devise affichée', () => {
    expect(libellePays(paysParCode('CG'))).toBe('République du Congo (+242 — FCFA)');
  });
});
