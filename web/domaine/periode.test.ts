import { describe, expect, it } from 'vitest';
import { MODULES } from './catalogue';
import { erreurPeriode, filtrerParPeriode, libellePeriode, periodeActive, periodeRapide, type ChoixPeriode, type Periode } from './periode';
import { cleCode, cleDatePeriode } from './reperes-module';

describe('choix rapides', () => {
  it.each<[string, Date, ChoixPeriode, Periode]>([
    ['mois de 31 jours', new Date(2026, 11, 14), 'ce-mois', { du: '01/12/2026', au: '31/12/2026' }],
    ['mois de 30 jours', new Date(2026, 3, 30, 23, 59), 'ce-mois', { du: '01/04/2026', au: '30/04/2026' }],
    ['février bissextile', new Date(2028, 1, 1), 'ce-mois', { du: '01/02/2028', au: '29/02/2028' }],
    ['février ordinaire', new Date(2026, 1, 28), 'ce-mois', { du: '01/02/2026', au: '28/02/2026' }],
    ['février 2100, non bissextile', new Date(2100, 2, 31), 'mois-dernier', { du: '01/02/2100', au: '28/02/2100' }],
    ['mois dernier en janvier : décembre de l’an passé', new Date(2026, 0, 1), 'mois-dernier', { du: '01/12/2025', au: '31/12/2025' }],
    ['mois dernier un 31 mars', new Date(2024, 2, 31), 'mois-dernier', { du: '01/02/2024', au: '29/02/2024' }],
    ['cette année', new Date(2026, 11, 31, 23, 59), 'cette-annee', { du: '01/01/2026', au: '31/12/2026' }],
    ['l’an dernier au 1er janvier', new Date(2026, 0, 1, 0, 0), 'an-dernier', { du: '01/01/2025', au: '31/12/2025' }],
  ])('%s', (_cas, aujourdhui, choix, attendue) => {
    expect(periodeRapide(choix, aujourdhui)).toEqual(attendue);
  });
});

describe('filtre par période', () => {
  const fiches = [
    { id: 'veille', date_echeance: '31/12/2025' },
    { id: 'premier', date_echeance: '01/01/2026' },
    { id: 'bissextile', date_echeance: '29/02/2028' },
    { id: 'dernier', date_echeance: ' 31/12/2026 ' },
    { id: 'lendemain', date_echeance: '01/01/2027' },
    { id: 'sans-date', date_echeance: '' },
    { id: 'absente' },
    { id: 'impossible', date_echeance: '30/02/2026' },
    { id: 'iso', date_echeance: '2026-06-01' },
    // The search for "2026" found this one: its code holds the year, its date does not.
    { id: 'code-trompeur', code_quittance: 'LOY-2026-0001', date_echeance: '05/12/2025' },
  ];
  const ids = (periode: Periode) => filtrerParPeriode(fiches, 'date_echeance', periode).map((fiche) => fiche.id);

  it.each<[string, Periode, string[]]>([
    ['une année, bornes comprises', { du: '01/01/2026', au: '31/12/2026' }, ['premier', 'dernier']],
    ['un seul jour', { du: '31/12/2025', au: '31/12/2025' }, ['veille']],
    ['à partir d’une date', { du: '01/01/2027', au: '' }, ['bissextile', 'lendemain']],
    ['jusqu’à une date', { du: '', au: '31/12/2025' }, ['veille', 'code-trompeur']],
    ['le 29 février d’une année bissextile', { du: '01/02/2028', au: '29/02/2028' }, ['bissextile']],
    ['début après la fin', { du: '01/01/2027', au: '31/12/2026' }, []],
    ['une borne en cours de saisie est ignorée', { du: '01/01/20', au: '31/12/2025' }, ['veille', 'code-trompeur']],
  ])('%s', (_cas, periode, attendus) => {
    expect(ids(periode)).toEqual(attendus);
  });

  it('sans borne valide, garde tout, fiches sans date comprises', () => {
    expect(ids({ du: '', au: '' })).toHaveLength(fiches.length);
    expect(ids({ du: '31/02/2026', au: '12/20' })).toHaveLength(fiches.length);
  });
});

describe('libellé et erreurs', () => {
  it.each<[Periode, string | null, boolean]>([
    [{ du: '01/01/2026', au: '31/12/2026' }, 'Période : du 01/01/2026 au 31/12/2026', true],
    [{ du: '01/03/2026', au: '' }, 'Période : à partir du 01/03/2026', true],
    [{ du: '', au: ' 31/03/2026' }, "Période : jusqu'au 31/03/2026", true],
    [{ du: '01/03/20', au: '32/03/2026' }, null, false],
    [{ du: '', au: '' }, null, false],
  ])('%j', (periode, libelle, active) => {
    expect(libellePeriode(periode)).toBe(libelle);
    expect(periodeActive(periode)).toBe(active);
  });

  it.each<[Periode, string | null]>([
    [{ du: '01/01/2026', au: '31/12/2026' }, null],
    [{ du: '01/01/20', au: '' }, null],
    [{ du: '29/02/2026', au: '' }, "Début de période : La date 29/02/2026 n'existe pas dans le calendrier."],
    [{ du: '', au: '01/13/2026' }, 'Fin de période : Le mois doit être compris entre 01 et 12.'],
    [{ du: '02/01/2026', au: '01/01/2026' }, 'La période commence après sa fin : vérifiez les deux dates.'],
  ])('erreur de %j', (periode, erreur) => {
    expect(erreurPeriode(periode)).toBe(erreur);
  });
});

describe('repères des modules', () => {
  it.each(MODULES.map((module) => [module.id, module] as const))('%s : un code généré et une date du catalogue', (_id, module) => {
    const code = module.champs.find((champ) => champ.cle === cleCode(module));
    const date = module.champs.find((champ) => champ.cle === cleDatePeriode(module));
    expect(code?.type).toBe('texte');
    expect(code?.auto?.()).toMatch(/^[A-Z]+-\d{4}-\d{4}$/);
    expect(date?.type).toBe('date');
  });
});
