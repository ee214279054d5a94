import { describe, expect, it } from 'vitest';
import {
  dateDuJour,
  isoVersFr,
  masquerDate,
  segmentDate,
  validerDateFr,
  validerDateSaisie,
  validerDateSortie,
  type ValidationDate,
} from './dates';

const JOUR = 'Le jour doit être compris entre 01 et 31.';
const MOIS = 'Le mois doit être compris entre 01 et 12.';
const ANNEE = "L'année doit être comprise entre 1900 et 2100.";
const FORMAT = 'Format attendu : JJ/MM/AAAA (ex. 20/11/2026).';
const OBLIGATOIRE = 'La date est obligatoire (format JJ/MM/AAAA).';
const inexistante = (texte: string) => `La date ${texte} n'existe pas dans le calendrier.`;
const erreur = (validation: ValidationDate) => (validation.valide ? undefined : validation.erreur);

describe('masquerDate', () => {
  it('remet les barres à leur place à chaque chiffre tapé', () => {
    const affiches: string[] = [];
    let valeur = '';
    for (const chiffre of '20112026') {
      valeur = masquerDate(valeur + chiffre);
      affiches.push(valeur);
    }
    expect(affiches).toEqual(['2', '20', '20/1', '20/11', '20/11/2', '20/11/20', '20/11/202', '20/11/2026']);
  });

  it('complète d\'un 0 le jour et le mois tapés sur un chiffre suivi de « / »', () => {
    let valeur = '';
    for (const touche of '5/12/2026') valeur = masquerDate(valeur + touche);
    expect(valeur).toBe('05/12/2026');
  });

  it.each([
    ['2026-11-20', '20/11/2026'],
    ['  2026-11-20T10:00 ', '20/11/2026'],
    ['5/3/2024', '05/03/2024'],
    ['5/', '05'],
    ['05/1/', '05/01'],
    ['12/3', '12/3'],
    ['123/', '12/3'],
    ['20/11/20261999', '20/11/2026'],
    ['ab-/', ''],
    ['2026-1-20', '20/26/120'],
  ])('%j donne %j', (brut, masque) => {
    expect(masquerDate(brut)).toBe(masque);
  });
});

describe('isoVersFr', () => {
  it.each([
    ['2026-11-20', '20/11/2026'],
    [' 2026-11-20T10:00:00.000Z', '20/11/2026'],
    ['20/11/2026', '20/11/2026'],
    ['demain', 'demain'],
  ])('%j donne %j', (texte, attendu) => {
    expect(isoVersFr(texte)).toBe(attendu);
  });
});

describe('validerDateFr', () => {
  it.each<[string, ValidationDate]>([
    ['20/11/2026', { valide: true, iso: '2026-11-20' }],
    [' 29/02/2024 ', { valide: true, iso: '2024-02-29' }],
    ['31/12/2100', { valide: true, iso: '2100-12-31' }],
    ['01/01/1900', { valide: true, iso: '1900-01-01' }],
    ['29/02/2023', { valide: false, erreur: inexistante('29/02/2023') }],
    ['29/02/1900', { valide: false, erreur: inexistante('29/02/1900') }],
    [' 31/02/2024', { valide: false, erreur: inexistante('31/02/2024') }],
    ['31/04/2026', { valide: false, erreur: inexistante('31/04/2026') }],
    ['00/05/2024', { valide: false, erreur: inexistante('00/05/2024') }],
    ['32/01/2024', { valide: false, erreur: inexistante('32/01/2024') }],
    ['12/13/2024', { valide: false, erreur: MOIS }],
    ['01/01/1899', { valide: false, erreur: ANNEE }],
    ['01/01/2101', { valide: false, erreur: ANNEE }],
    ['00/13/1899', { valide: false, erreur: MOIS }],
    ['1/11/2026', { valide: false, erreur: FORMAT }],
    ['2026-11-20', { valide: false, erreur: FORMAT }],
    ['20/11/2026 10:00', { valide: false, erreur: FORMAT }],
    ['', { valide: false, erreur: FORMAT }],
  ])('%j', (texte, attendu) => {
    expect(validerDateFr(texte)).toEqual(attendu);
  });
});

describe('validerDateSaisie', () => {
  it.each<[string, boolean, string | undefined]>([
    ['', false, undefined],
    ['   ', true, OBLIGATOIRE],
    ['2', false, undefined],
    ['00', false, JOUR],
    ['00/05/2024', false, JOUR],
    ['32', false, JOUR],
    ['31/1', false, undefined],
    ['12/13', false, MOIS],
    ['12/00/2', false, MOIS],
    ['53/20/24', false, JOUR],
    ['20/11/202', true, undefined],
    ['31/02/2024', false, inexistante('31/02/2024')],
    ['01/01/2101', false, ANNEE],
  ])('%j (obligatoire : %s)', (texte, obligatoire, attendu) => {
    expect(erreur(validerDateSaisie(texte, obligatoire))).toBe(attendu);
  });

  it("rend l'ISO de la validation complète une fois la date entière", () => {
    expect(validerDateSaisie('20/11/2026')).toEqual({ valide: true, iso: '2026-11-20' });
  });
});

describe('validerDateSortie', () => {
  it.each<[string, boolean, string | undefined]>([
    ['', false, undefined],
    ['', true, OBLIGATOIRE],
    ['20/11/202', false, FORMAT],
    ['00/05/2024', false, inexistante('00/05/2024')],
    ['20/11/2026', true, undefined],
  ])('%j (obligatoire : %s)', (texte, obligatoire, attendu) => {
    expect(erreur(validerDateSortie(texte, obligatoire))).toBe(attendu);
  });
});

describe('segmentDate', () => {
  it.each([
    [0, 0, 2],
    [2, 0, 2],
    [3, 3, 5],
    [5, 3, 5],
    [6, 6, 10],
    [10, 6, 10],
  ])('curseur en %i : de %i à %i', (position, debut, fin) => {
    expect(segmentDate(position)).toEqual({ debut, fin });
  });
});

describe('dateDuJour', () => {
  it('complète jour et mois à deux chiffres, en heure locale', () => {
    expect(dateDuJour(new Date(2026, 0, 5, 23, 59))).toBe('05/01/2026');
  });
});
