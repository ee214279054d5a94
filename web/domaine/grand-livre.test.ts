import { describe, expect, it } from 'vitest';
import { dateDuSuivi, echeances, libelleMois, moisProposes, suiviLoyers } from './grand-livre';
import type { Fiche } from './types';

const bail = (code: string, entree: string, loyer: number, statut = 'Bail actif'): Fiche => ({
  code_bail: code,
  date_entree: entree,
  prix_unitaire: loyer,
  locataire_nom: `Locataire ${code}`,
  logement_occupe: `Logement ${code}`,
  statut,
});
const paiement = (code: string, date: string, montant: number, statut = 'Payé — Quittance émise', echeance = ''): Fiche => ({
  code_bail: code,
  date_paiement: date,
  date_echeance: echeance,
  montant_verse: montant,
  statut,
});

describe('echeances', () => {
  it.each([
    ['2026-01-31', '2026-05-15', ['2026-01-31', '2026-02-28', '2026-03-31', '2026-04-30']],
    ['2024-01-30', '2024-03-30', ['2024-01-30', '2024-02-29', '2024-03-30']],
    ['2025-11-05', '2026-01-04', ['2025-11-05', '2025-12-05']],
    ['2026-12-14', '2026-12-14', ['2026-12-14']],
    ['2026-12-15', '2026-12-14', []],
  ])('entry %s up to %s', (entree, date, attendues) => {
    expect(echeances(entree, date)).toEqual(attendues);
  });
});

describe('suiviLoyers', () => {
  const D = '2026-04-10';
  // Entry 05/01/2026, 100 000 a month: due 05/01, 05/02, 05/03, 05/04 = 400 000 at D.
  const cas: [string, Fiche[], Partial<ReturnType<typeof suiviLoyers>['lignes'][number]>][] = [
    ['paid up to date', [paiement('B', '05/01/2026', 100000), paiement('B', '03/02/2026', 100000), paiement('B', '06/03/2026', 100000), paiement('B', '04/04/2026', 100000)], { solde: 0, etat: 'À jour', retardDepuis: null, joursRetard: 0, payeCeMois: 100000 }],
    ['one payment covering three months', [paiement('B', '05/01/2026', 300000)], { solde: 100000, etat: 'En retard', retardDepuis: '2026-04-05', joursRetard: 5, payeCeMois: 0 }],
    ['a partial payment leaves its month late', [paiement('B', '05/01/2026', 100000), paiement('B', '05/02/2026', 60000, 'Paiement partiel')], { solde: 240000, retardDepuis: '2026-02-05', joursRetard: 64 }],
    ['a credit', [paiement('B', '05/01/2026', 500000)], { solde: -100000, etat: 'Avance', retardDepuis: null }],
    ['a cancelled payment counts for nothing', [paiement('B', '05/01/2026', 400000, 'Annulé')], { solde: 400000, retardDepuis: '2026-01-05', joursRetard: 95 }],
    ['a payment dated after the date waits for it', [paiement('B', '11/04/2026', 400000)], { solde: 400000, payeCeMois: 0 }],
    ['an unpaid record without payment date counts at its due date', [paiement('B', '', 100000, 'Paiement partiel', '05/04/2026')], { solde: 300000, payeCeMois: 100000 }],
  ];
  it.each(cas)('%s', (_, paiements, attendu) => {
    const [ligne] = suiviLoyers([bail('B', '05/01/2026', 100000)], paiements, D).lignes;
    expect(ligne).toMatchObject({ duCeMois: 100000, ...attendu });
  });

  it('entry on the 31st falls due on the last day of shorter months', () => {
    const suivi = suiviLoyers([bail('B', '31/01/2026', 50000)], [paiement('B', '31/01/2026', 50000)], '2026-02-28');
    expect(suivi.lignes[0]).toMatchObject({ solde: 50000, retardDepuis: '2026-02-28', joursRetard: 0, duCeMois: 50000 });
  });

  it('leaves out closed leases and leases not yet entered, counts unlinked records, sums the figures', () => {
    const suivi = suiviLoyers(
      [bail('A', '05/01/2026', 100000), bail('S', '01/01/2025', 80000, 'Sorti — Caution restituée'), bail('F', '01/05/2026', 90000), bail('C', '10/03/2026', 50000)],
      [paiement('A', '04/04/2026', 400000), paiement('C', '10/03/2026', 150000), { ...paiement('', '01/04/2026', 70000), id: 'r1' }, { ...paiement('X-INCONNU', '01/04/2026', 70000), id: 'r2' }, paiement('', '01/04/2026', 70000, 'Annulé')],
      D,
    );
    expect(suivi.lignes.map((ligne) => [ligne.codeBail, ligne.solde, ligne.etat])).toEqual([
      ['A', 0, 'À jour'],
      ['C', -50000, 'Avance'],
    ]);
    expect(suivi).toMatchObject({ attendu: 150000, encaisse: 400000, taux: 267, arrieres: 0, idsNonRattaches: ['r1', 'r2'] });
  });

  it('sorts by balance, largest first, and says when nothing is expected', () => {
    const suivi = suiviLoyers([bail('P', '05/01/2026', 10000), bail('G', '05/01/2026', 90000)], [], D);
    expect(suivi.lignes.map((ligne) => ligne.codeBail)).toEqual(['G', 'P']);
    expect(suivi).toMatchObject({ arrieres: 400000, taux: 0 });
    expect(suiviLoyers([], [], D)).toMatchObject({ lignes: [], attendu: 0, taux: null, arrieres: 0 });
  });
});

describe('months of the ledger', () => {
  it.each([
    ['2026-12', '2026-12-14', '2026-12-14'],
    ['2026-11', '2026-12-14', '2026-11-30'],
    ['2024-02', '2026-12-14', '2024-02-29'],
  ])('%s seen on %s is the ledger at %s', (mois, aujourdhui, date) => {
    expect(dateDuSuivi(mois, aujourdhui)).toBe(date);
  });

  it('offers the months from the earliest entry, a year back at least, newest first', () => {
    expect(moisProposes([], '2026-03-14')).toEqual(['2026-03', '2026-02', '2026-01', '2025-12', '2025-11', '2025-10', '2025-09', '2025-08', '2025-07', '2025-06', '2025-05', '2025-04', '2025-03']);
    expect(moisProposes([{ date_entree: '15/11/2024' }, { date_entree: '01/01/2030' }], '2026-03-14').at(-1)).toBe('2024-11');
    expect(moisProposes([{ date_entree: '15/11/1990' }], '2026-03-14')).toHaveLength(121);
    expect(libelleMois('2026-12')).toBe('Décembre 2026');
  });
});
