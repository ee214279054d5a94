import { beforeEach, describe, expect, it } from 'vitest';
import type { SaisieConservee } from './saisie-conservee';
import { lireSaisie, lireSaisiesStockees, stockerSaisie } from './saisie-stockee';

const SAISIE: SaisieConservee = { moduleId: 'module3', formation: false, valeurs: { periode_loyer: 'Janvier 2027', montant_verse: 85000 }, idEdite: null, versionOuverte: undefined };

beforeEach(() => localStorage.clear());

describe('saisie conservée dans le stockage du navigateur', () => {
  it.each<[string, unknown, SaisieConservee | null]>([
    ['nouvelle fiche', SAISIE, SAISIE],
    ['fiche modifiée', { ...SAISIE, idEdite: 'q1', versionOuverte: 4 }, { ...SAISIE, idEdite: 'q1', versionOuverte: 4 }],
    ['valeur hostile ramenée au texte', { ...SAISIE, valeurs: { note: { toString: 0 } } }, { ...SAISIE, valeurs: { note: '{"toString":0}' } }],
    ['module inconnu', { ...SAISIE, moduleId: 'module9' }, null],
    ['valeurs absentes', { ...SAISIE, valeurs: ['a'] }, null],
    ['identifiant d’un autre type', { ...SAISIE, idEdite: 7 }, null],
    ['version qui n’est pas un nombre', { ...SAISIE, versionOuverte: '4' }, null],
    ['mode formation absent', { ...SAISIE, formation: 'non' }, null],
  ])('%s', (_cas, stockee, attendue) => {
    expect(lireSaisie(JSON.stringify(stockee))).toEqual(attendue);
  });

  it.each([null, '', '{', 'null', '[]'])('rien de lisible dans %j', (texte) => {
    expect(lireSaisie(texte)).toBeNull();
  });

  it('range chaque compte sous sa clé et ignore les autres clés', () => {
    stockerSaisie('compte-a', SAISIE);
    stockerSaisie('compte-b', { ...SAISIE, formation: true });
    localStorage.setItem('korval-saisie-abime', '{');
    localStorage.setItem('korval-theme', 'sombre');
    expect(lireSaisiesStockees()).toEqual(new Map([['compte-a', SAISIE], ['compte-b', { ...SAISIE, formation: true }]]));
    stockerSaisie('compte-a', null);
    expect([...lireSaisiesStockees().keys()]).toEqual(['compte-b']);
  });
});
