import { afterEach, describe, expect, it, vi } from 'vitest';
import { module1 } from '../domaine/catalogue/module1-logements';
import type { Fiche } from '../domaine/types';
import { echelleAjustee, pagesApercu, zoomer } from './apercu';
import { colonnesDocument, construireDocument, type ContexteDocument } from './construire-document';
import { STRUCTURE_PAR_DEFAUT } from './identite';
import { CLE_ORIENTATIONS, enregistrerOrientation, preferencesOrientation, reinitialiserOrientations } from './orientations';

const contexte: ContexteDocument = {
  module: module1,
  structure: { ...STRUCTURE_PAR_DEFAUT },
  preferences: { densiteGlobale: 'confort', colonnes: { type_logement: { h: 'right' } }, cellules: { 'a::statut': { h: 'right', pad: 'compact' } } },
};

const fiche: Fiche = { id: 'abcdef1234', code_bien: 'MES-001', designation_bien: '  ', prix_unitaire: 150000 };

describe('orientation preferences', () => {
  afterEach(() => {
    localStorage.clear();
    vi.restoreAllMocks();
  });

  it.each([
    ['absent key', null, { fiche: 'portrait', liste: 'landscape', vierge: 'landscape' }],
    ['invalid JSON', '{fiche', { fiche: 'portrait', liste: 'landscape', vierge: 'landscape' }],
    ['"paysage" words', '{"fiche":"paysage","liste":"paysage","vierge":"portrait"}', { fiche: 'portrait', liste: 'landscape', vierge: 'portrait' }],
    ['not an object', '"landscape"', { fiche: 'portrait', liste: 'landscape', vierge: 'landscape' }],
  ])('%s', (_cas, stocke, attendu) => {
    if (stocke !== null) localStorage.setItem(CLE_ORIENTATIONS, stocke);
    expect(preferencesOrientation()).toEqual(attendu);
  });

  it('reads the recommended values and ignores writes when storage throws', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('refusé');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('plein');
    });
    expect(preferencesOrientation().liste).toBe('landscape');
    expect(enregistrerOrientation('liste', 'portrait').liste).toBe('portrait');
  });

  it('stores one entry and resets to the recommendations', () => {
    enregistrerOrientation('fiche', 'landscape');
    expect(preferencesOrientation()).toEqual({ fiche: 'landscape', liste: 'landscape', vierge: 'landscape' });
    expect(reinitialiserOrientations().fiche).toBe('portrait');
    expect(localStorage.getItem(CLE_ORIENTATIONS)).toBeNull();
  });
});

describe('construireDocument', () => {
  it('lays a 13-field sheet out in 7 landscape rows, the last right half empty', () => {
    const demande = construireDocument(contexte, [fiche], 'Logement', 'landscape', 'fiche');
    expect(demande.entetes).toEqual(['Rubrique', 'Information', 'Rubrique', 'Information']);
    expect(demande.lignes).toHaveLength(7);
    expect(demande.lignes[6]!.slice(2)).toEqual(['', '']);
    expect(demande.largeursColonnes).toEqual(['19%', '31%', '19%', '31%']);
    expect(demande.reference).toBe('MES-001');
    expect(demande.alignementsCellules).toBeUndefined();
  });

  it('shows "—" for an empty text and "0 FCFA" for an empty amount on a portrait sheet', () => {
    const { lignes, entetes } = construireDocument(contexte, [fiche], 'Logement', 'portrait', 'fiche');
    expect(entetes).toEqual(['Rubrique', 'Information enregistrée']);
    const valeur = (libelle: string) => lignes.find(([l]) => l === libelle)?.[1];
    expect(valeur('Nom / Désignation du bien')).toBe('—');
    expect(valeur('Caution reçue')).toBe('0 FCFA');
    expect(valeur('Loyer mensuel')).toBe('150\u00a0000 FCFA');
  });

  it.each([
    ['portrait', 6, undefined],
    ['landscape', 9, ['quartier_adresse', 'surface_pieces', 'quantite']],
  ] as const)('a %s table has %i columns', (orientation, nombre, ajoutees) => {
    const cles = colonnesDocument(module1, orientation);
    expect(cles).toHaveLength(nombre);
    if (ajoutees) expect(cles.slice(6)).toEqual(ajoutees);
  });

  it('carries the resolved settings and density into a table, blank for absent values', () => {
    const demande = construireDocument(contexte, [{ id: 'a', statut: 'Loué' }, { id: 'b' }], 'État', 'portrait', 'liste');
    expect(demande.reference).toBeUndefined();
    expect(demande.lignes[1]).toEqual(['', '', '', '', '0 FCFA', '']);
    expect(demande.alignements).toEqual(['center', 'center', 'right', 'left', 'right', 'center']);
    expect(demande.alignementsCellules?.[0]?.[5]).toEqual({ h: 'right', v: 'middle', pad: 'compact' });
    expect(demande.alignementsCellules?.[1]?.[5]).toEqual({ h: 'center', v: 'middle', pad: 'confort' });
    expect(demande.densiteTableau).toBe('confort');
  });

  it('takes the first eight characters of the id when the first column is absent', () => {
    expect(construireDocument(contexte, [{ id: 'abcdef1234' }], 'État', 'portrait', 'liste').reference).toBe('abcdef12');
  });
});

describe('preview', () => {
  it.each([
    [0, 'portrait', [0]],
    [16, 'portrait', [16]],
    [17, 'portrait', [16, 1]],
    [10, 'landscape', [10]],
    [11, 'landscape', [10, 1]],
  ] as const)('%i rows in %s', (lignes, orientation, tailles) => {
    expect(pagesApercu(lignes, orientation).map(({ debut, fin }) => fin - debut)).toEqual(tailles);
  });

  it.each([
    [2000, 794, 1],
    [500, 794, 0.6045],
    [100, 1123, 0.2137],
  ])('fits a %i px stage to a %i px sheet at %f', (scene, feuille, echelle) => {
    expect(echelleAjustee(scene, feuille)).toBe(Math.max(0.24, echelle));
  });

  it.each([
    [2, 1, 2],
    [0.24, -1, 0.24],
    [1, 1, 1.12],
    [0.6045, -1, 0.485],
  ] as const)('zoom from %f by %i gives %f', (de, sens, vers) => expect(zoomer(de, sens)).toBe(vers));
});
