import { describe, expect, it } from 'vitest';
import { changerPays, libellePays, paysParCode, STRUCTURE_PAR_DEFAUT, structureEnVigueur } from './identite';

describe('pays et identité', () => {
  it.each(['FR', '', undefined, null, 42])('paysParCode(%j) rend la République du Congo', (code) => {
    expect(paysParCode(code).nom).toBe('République du Congo');
  });

  it('libelle un pays avec son indicatif et sa devise affichée', () => {
    expect(libellePays(paysParCode('CG'))).toBe('République du Congo (+242 — FCFA)');
  });

  it.each([
    ['CD', 'CDF', 'République démocratique du Congo\nDevise : CDF (CDF)'],
    ['SN', 'FCFA', 'Sénégal\nDevise : FCFA (XOF)'],
    ['CM', 'FCFA', 'Cameroun\nDevise : FCFA (XAF)'],
  ])('changer pour %s remplace devise et mentions, garde la ville', (code, devise, mentions) => {
    const structure = changerPays({ ...STRUCTURE_PAR_DEFAUT, villeSignature: 'Pointe-Noire', mentionsDroite: 'à moi' }, code);
    expect(structure).toMatchObject({ paysCode: code, devise, mentionsDroite: mentions, villeSignature: 'Pointe-Noire' });
  });

  it('complète une identité stockée partielle par les valeurs par défaut', () => {
    expect(structureEnVigueur({ nomOrganisme: 'SCI Bacongo', afficherLogo: true })).toEqual({
      ...STRUCTURE_PAR_DEFAUT,
      nomOrganisme: 'SCI Bacongo',
      afficherLogo: true,
    });
    expect(structureEnVigueur(undefined)).toEqual(STRUCTURE_PAR_DEFAUT);
    expect(STRUCTURE_PAR_DEFAUT.mentionsDroite).toBe('République du Congo\nDevise : FCFA (XAF)');
  });
});
