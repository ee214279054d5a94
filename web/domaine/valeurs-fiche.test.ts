import { describe, expect, it } from 'vitest';
import { formaterMontant, formaterSaisieNombre } from './montants';
import { moduleParId } from './catalogue';
import { fichesAffichees, TOUS, valeursIndicateurs } from './liste';
import type { Fiche } from './types';
import { validerFiche } from './validation-fiche';
import { ficheSimple, nombreValeur, texteAbrege, texteValeur, TEXTE_ILLISIBLE, valeurSimple } from './valeurs-fiche';

const MIO = 'x'.repeat(1024 * 1024);
const cyclique: Record<string, unknown> = { a: 1 };
cyclique.moi = cyclique;
const toStringQuiLeve = {
  toString() {
    throw new Error('non');
  },
};
const getterQuiLeve = Object.defineProperty({}, 'piege', {
  enumerable: true,
  get() {
    throw new Error('non');
  },
});

// Every value a collaborator, a package or a backup may put in a record, and what is kept of it.
const HOSTILES: readonly (readonly [string, unknown, unknown])[] = [
  ['toString non fonction', { toString: 0 }, '{"toString":0}'],
  ['valueOf objet', { valueOf: {} }, '{"valueOf":{}}'],
  ['tableau', [1, 'deux', null], '[1,"deux",null]'],
  ['imbriqué', { a: { b: [{ toString: 0 }] } }, '{"a":{"b":[{"toString":0}]}}'],
  ['clé __proto__', JSON.parse('{"__proto__":{"toString":0}}'), '{"__proto__":{"toString":0}}'],
  ['sans prototype', Object.assign(Object.create(null) as object, { a: 1 }), '{"a":1}'],
  ['toString qui lève', toStringQuiLeve, '{}'],
  ['getter qui lève', getterQuiLeve, TEXTE_ILLISIBLE],
  ['cycle', cyclique, TEXTE_ILLISIBLE],
  ['fonction', () => 1, TEXTE_ILLISIBLE],
  ['symbole', Symbol('s'), 's'],
  ['bigint', 12n, '12'],
  ['bigint imbriqué', { n: 1n }, TEXTE_ILLISIBLE],
  ['texte de 1 Mio', MIO, MIO],
  ['undefined', undefined, null],
];

describe('valeurSimple et texteValeur', () => {
  it.each(HOSTILES)('%s : ne lève jamais et donne un type simple', (_nom, valeur, attendu) => {
    expect(valeurSimple(valeur)).toBe(attendu);
    expect(texteValeur(valeur)).toBe(attendu ?? '');
    expect(() => nombreValeur(valeur)).not.toThrow();
  });

  it.each<[unknown, unknown, string]>([
    ['Loué', 'Loué', 'Loué'],
    [150000, 150000, '150000'],
    [false, false, 'false'],
    [null, null, ''],
  ])('garde %j tel quel', (valeur, simple, texte) => {
    expect(valeurSimple(valeur)).toBe(simple);
    expect(texteValeur(valeur)).toBe(texte);
  });

  it('abrège un texte long en marquant la coupe', () => {
    expect(texteAbrege(MIO, 5)).toBe('xxxxx…');
    expect(texteAbrege('court', 5)).toBe('court');
  });
});

describe('ficheSimple', () => {
  it('réduit chaque membre et garde une clé __proto__ comme simple membre', () => {
    const fiche = JSON.parse('{"id":"f1","__proto__":{"toString":0},"statut":{"toString":0},"quantite":2}') as Fiche;
    const simple = ficheSimple(fiche);
    expect(Object.getPrototypeOf(simple)).toBe(Object.prototype);
    expect(Object.entries(simple)).toEqual([
      ['id', 'f1'],
      ['__proto__', '{"toString":0}'],
      ['statut', '{"toString":0}'],
      ['quantite', 2],
    ]);
  });
});

describe('lectures des écrans sur une fiche hostile', () => {
  const module = moduleParId('module1')!;
  const estMontant = (cle: string, type: string) => type === 'montant' || cle === 'montant_total';
  // Records as they may sit in a table stored before saves kept only simple values.
  const fiches = HOSTILES.map(([nom, valeur], i) => ({
    id: `h${i}`,
    modifie_le: valeur,
    code_bien: valeur,
    date_mise_location: valeur,
    statut: valeur,
    prix_unitaire: valeur,
    montant_total: valeur,
    quantite: valeur,
    designation_bien: nom,
  })) as Fiche[];

  it.each(['', 'code_bien', 'date_mise_location', 'prix_unitaire', 'montant_total', 'quantite'])('la liste cherche et trie par « %s »', (triColonne) => {
    const criteres = { recherche: 'tostring', filtreStatut: TOUS, triColonne, triSens: 'asc' as const };
    expect(fichesAffichees(fiches, module, criteres, estMontant).map((f) => f.id)).toContain('h0');
    expect(() => fichesAffichees(fiches, module, { ...criteres, filtreStatut: 'Loué' }, estMontant)).not.toThrow();
  });

  it('les indicateurs, la validation et les montants ne lèvent pas', () => {
    expect(valeursIndicateurs(module, fiches).map((i) => i.valeur)).toEqual([0, 0, 0, HOSTILES.length]);
    for (const fiche of fiches) {
      expect(() => validerFiche(module, fiche)).not.toThrow();
      expect(formaterMontant(fiche.prix_unitaire, 'FCFA')).toMatch(/ FCFA$/);
      expect(() => formaterSaisieNombre(fiche.quantite, false)).not.toThrow();
    }
  });
});
