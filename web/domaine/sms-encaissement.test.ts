import { describe, expect, it } from 'vitest';
import { appliquerSms, doublonReference, MODE_MOBILE_MONEY, rapprocherBail } from './sms-encaissement';
import type { LectureSms } from './sms-paiement';
import type { Fiche } from './types';

const bail = (code_bail: string, locataire_nom: string, telephone_locataire: string, statut = 'Actif — À jour'): Fiche => ({
  code_bail,
  locataire_nom,
  telephone_locataire,
  statut,
  logement_occupe: `Logement de ${code_bail}`,
  prix_unitaire: 75000,
});

const BAUX = [
  bail('B1', 'Awa Koné', '+237 6 70 00 00 00'),
  bail('B2', 'Moussa Diop', '06 612 34 56 / 05 534 90 12'),
  bail('B3', 'Jean Ekane', '655 00 00 01'),
  bail('B4', 'Jean Ekane', '655 00 00 02'),
  bail('B5', 'Paul Mbarga', '690 00 00 00', 'Sorti — Caution restituée'),
  bail('B6', 'Paul Mbarga', '00 237 690 00 00 00'),
];

const lecture = (numero: string, nom: string): LectureSms => ({ montant: 5000, date: null, reference: '', numero, nom });

describe('rapprocherBail', () => {
  it.each<[string, string, string | null]>([
    ['237670000000', '', 'B1'],
    ['', 'AWA KONE', 'B1'],
    ['0670000000', 'Quelqu’un d’autre', 'B1'],
    ['242055349012', '', 'B2'],
    ['79000000', 'moussa  diop', 'B2'],
    ['690000000', '', 'B6'],
    ['', 'Paul Mbarga', 'B6'],
  ])('number %s, name %s → %s', (numero, nom, code) => {
    expect(rapprocherBail(lecture(numero, nom), BAUX).bail?.code_bail).toBe(code);
  });

  it.each<[string, string, string]>([
    ['', 'Jean Ekane', 'Plusieurs baux sont au nom de « Jean Ekane » (B3, B4) : choisissez le bail.'],
    ['79000000', 'AWA', 'Aucun bail ne correspond au numéro 79000000 ni au nom « AWA » : choisissez le bail.'],
    ['79000000', '', 'Aucun bail ne correspond au numéro 79000000 : choisissez le bail.'],
    ['', '', 'Le SMS ne donne ni le numéro ni le nom de l’expéditeur : choisissez le bail.'],
  ])('number %s, name %s → none', (numero, nom, raison) => {
    expect(rapprocherBail(lecture(numero, nom), BAUX)).toEqual({ bail: null, raison });
  });

  it('names the leases sharing a number', () => {
    const baux = [bail('B7', 'A', '677 11 22 33'), bail('B8', 'B', '+237 677 11 22 33')];
    expect(rapprocherBail(lecture('677112233', ''), baux).raison).toBe('Plusieurs baux ont le numéro 677112233 (B7, B8) : choisissez le bail.');
  });
});

describe('doublonReference', () => {
  const loyers: Fiche[] = [
    { code_quittance: 'LOY-001', observations: 'Réf. PP261030.1835.B92428 · Mobile Money de Paul Mbarga' },
    { code_quittance: 'LOY-002', observations: 'Réf. MTN MoMo 3119871191 · payé la veille' },
  ];
  it.each<[string, string | null]>([
    ['PP261030.1835.B92428', 'Ce paiement est déjà enregistré : LOY-001.'],
    ['pp261030.1835.b92428', 'Ce paiement est déjà enregistré : LOY-001.'],
    ['3119871191', 'Ce paiement est déjà enregistré : LOY-002.'],
    ['311987119', null],
    ['PP261030.1835.B9242', null],
    ['', null],
  ])('%s → %s', (reference, message) => {
    expect(doublonReference(reference, loyers)).toBe(message);
  });
});

describe('appliquerSms', () => {
  const lu: LectureSms = { montant: 5000, date: '21/10/2026', reference: '3119871191', numero: '237670000000', nom: 'AWA KONE' };

  it('fills a new record with the payment and the lease found', () => {
    expect(appliquerSms({}, lu, BAUX[0]!, '02/11/2026')).toEqual({
      montant_verse: 5000,
      date_paiement: '21/10/2026',
      mode_reglement: MODE_MOBILE_MONEY,
      observations: 'Réf. 3119871191 · Mobile Money de AWA KONE (237670000000)',
      periode_loyer: 'Octobre 2026',
      code_bail: 'B1',
      logement_locataire: 'Logement de B1 — Awa Koné',
      quantite: 1,
      prix_unitaire: 75000,
    });
  });

  it('keeps what an open form holds that the SMS does not give, and dates an undated SMS today', () => {
    const courantes: Fiche = { code_bail: 'B9', periode_loyer: 'Septembre 2026', observations: 'eau incluse', prix_unitaire: 60000 };
    expect(appliquerSms(courantes, { ...lu, date: null, reference: '', numero: '' }, null, '02/11/2026')).toEqual({
      code_bail: 'B9',
      periode_loyer: 'Septembre 2026',
      prix_unitaire: 60000,
      montant_verse: 5000,
      date_paiement: '02/11/2026',
      mode_reglement: MODE_MOBILE_MONEY,
      observations: 'Mobile Money de AWA KONE · eau incluse',
    });
  });
});
