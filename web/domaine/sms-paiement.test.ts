import { describe, expect, it } from 'vitest';
import { lireMontant, lireSmsPaiement, type LectureSms } from './sms-paiement';

describe('lireSmsPaiement', () => {
  it.each<[string, LectureSms]>([
    [
      'Vous avez recu 5000 FCFA de AWA KONE (237670000000) le 2026-10-21 10:02:06. Transaction Id: 3119871191. Reference: loyer oct . Nouveau solde:5000 FCFA.',
      { montant: 5000, date: '21/10/2026', reference: '3119871191', numero: '237670000000', nom: 'AWA KONE' },
    ],
    [
      'Transfert de 690000000 Paul Mbarga vers 655000000 Jean Ekane reussi. Details: ID transaction: PP261030.1835.B92428, Montant Transaction: 3040FCFA, Frais: 0 FCFA, Commission: 0 FCFA, Montant Net: 3040FCFA, Nouveau Solde: 6189 FCFA.',
      { montant: 3040, date: null, reference: 'PP261030.1835.B92428', numero: '690000000', nom: 'Paul Mbarga' },
    ],
    [
      'Vous avez recu un transfert de 3300 FCFA du 79000000. ID: PP261226.2111.C98322. Consultez votre nouveau solde…',
      { montant: 3300, date: null, reference: 'PP261226.2111.C98322', numero: '79000000', nom: '' },
    ],
    [
      'Vous avez recu 15 000 FCFA de MOUSSA DIOP. Nouveau solde: 20 500 FCFA',
      { montant: 15000, date: null, reference: '', numero: '', nom: 'MOUSSA DIOP' },
    ],
    [
      // Accents, a line break and no-break spaces as a phone may paste them; a French date; a name before "le".
      'Vous avez reçu 2\u00a0000,00 FCFA de Émile Nzé le 03/11/2026.\nTransaction Id: AB-77. Gagnez des bonus !',
      { montant: 2000, date: '03/11/2026', reference: 'AB-77', numero: '', nom: 'Emile Nze' },
    ],
  ])('reads %s', (sms, lecture) => {
    expect(lireSmsPaiement(sms)).toEqual({ ok: true, lecture });
  });

  it.each<[string, string]>([
    ['Echec du transfert de 5000 FCFA vers 655000000 : solde insuffisant.', 'Ce SMS signale une opération qui n’a pas abouti : aucun encaissement n’est créé.'],
    ['Vous avez envoyé 5000 FCFA à AWA KONE (237670000000). ID: 998877. Nouveau solde: 100 FCFA.', 'Ce SMS annonce un paiement envoyé, pas un paiement reçu : aucun encaissement n’est créé.'],
    ['Votre transfert de 5 000 FCFA vers 655000000 a reussi. ID: PP1.', 'Ce SMS annonce un paiement envoyé, pas un paiement reçu : aucun encaissement n’est créé.'],
    ['PROMO : profitez de 100% de bonus sur vos recharges ce week-end !', 'Ce SMS est un message publicitaire, pas un paiement reçu : aucun encaissement n’est créé.'],
    ['Bonjour, je passe demain pour le loyer.', 'Ce SMS n’est pas reconnu comme un paiement Mobile Money reçu : aucun encaissement n’est créé.'],
    ['Vous avez recu 0 FCFA de AWA KONE.', 'Le montant de ce SMS n’est pas lisible : aucun encaissement n’est créé.'],
    ['  \n ', 'Collez le SMS de confirmation du paiement.'],
  ])('refuses %s', (sms, raison) => {
    expect(lireSmsPaiement(sms)).toEqual({ ok: false, raison });
  });
});

describe('lireMontant', () => {
  it.each<[string, number | null]>([
    ['5000', 5000],
    ['5 000', 5000],
    ['5\u00a0000', 5000],
    ['5.000', 5000],
    ['10000', 10000],
    ['2 000,00', 2000],
    ['1.500.000', 1500000],
    ['1,250,000', 1250000],
    ['3040', 3040],
    ['12,5', 12.5],
    ['1.50.000', null],
    ['5.00.0', null],
    ['0', null],
    ['9999999999999', null],
  ])('%s → %s', (texte, montant) => {
    expect(lireMontant(texte)).toBe(montant);
  });

  it.each([
    ['5000 FCFA', 5000],
    ['5 000 FCFA', 5000],
    ['5.000F', 5000],
    ['10000FCFA', 10000],
    ['2 000,00 FCFA', 2000],
    ['3040FCFA', 3040],
  ])('reads the amount written "%s" in a message', (montant, valeur) => {
    const lu = lireSmsPaiement(`Vous avez recu ${montant} de AWA KONE.`);
    expect(lu.ok && lu.lecture.montant).toBe(valeur);
  });
});
