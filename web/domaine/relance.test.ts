import { describe, expect, it } from 'vitest';
import type { LigneSuivi } from './grand-livre';
import { messageRelance, numeroWhatsApp, telephoneLocataire } from './relance';

describe('numeroWhatsApp', () => {
  it.each([
    ['06 612 34 56', '+242', '242066123456'],
    ['+242 06 612 34 56', '+237', '242066123456'],
    ['00225 07 08 09 10 11', '+242', '2250708091011'],
    ['242066123456', '+242', '242066123456'],
    ['6 70 00 00 00', '+237', '237670000000'],
    ['(+229) 01-97-00-00-00', '+242', '2290197000000'],
    ['12 34 56', '+242', null],
    ['+242 12', '+242', null],
    ['', '+242', null],
    [undefined, '+242', null],
  ])('%j with %s → %j', (telephone, indicatif, attendu) => {
    expect(numeroWhatsApp(telephone, indicatif)).toBe(attendu);
  });
});

it('messageRelance says who, what, how much and since when', () => {
  const ligne = { locataire: 'Bruno Mabiala', logement: 'Chambre Poto-Poto', solde: 160000, retardDepuis: '2026-11-10' } as LigneSuivi;
  expect(messageRelance(ligne, 'FCFA', 'Gestion Mabanza').replace(/\s/g, ' ')).toBe(
    'Bonjour Bruno Mabiala, sauf erreur de notre part, le loyer de Chambre Poto-Poto présente un solde impayé de 160 000 FCFA (en retard depuis le 10/11/2026). Merci de régulariser votre situation ou de nous contacter. Gestion Mabanza',
  );
});

it.each([
  ['a lease, its own phone', { code_bail: 'B1', telephone_locataire: '06 111 11 11' }, '06 111 11 11'],
  ['a rent, its lease’s phone', { code_bail: 'B1' }, '06 612 34 56'],
  ['a rent linked to no lease', { code_bail: '' }, ''],
  ['a rent whose lease has no phone', { code_bail: 'B2' }, ''],
])('telephoneLocataire: %s', (_, fiche, attendu) => {
  expect(telephoneLocataire(fiche, [{ code_bail: 'B1', telephone_locataire: '06 612 34 56' }, { code_bail: 'B2' }])).toBe(attendu);
});
