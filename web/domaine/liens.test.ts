import { describe, expect, it } from 'vitest';
import { moduleParId } from './catalogue';
import { champsFormulaire, codeDeSaisie, filtrerOptions, lienDuModule, LIENS_MODULES, optionsLien, valeursChoix, type Lien } from './liens';
import type { Fiche } from './types';

const lienBail = lienDuModule('module2')!;
const lienLoyer = lienDuModule('module3')!;

const BIENS: Fiche[] = [
  { code_bien: 'LOG-10', designation_bien: 'Villa Élégance', quartier_adresse: 'Bacongo', prix_unitaire: 300000 },
  { code_bien: 'LOG-9', designation_bien: 'Studio', quartier_adresse: 'Moungali, rue Mbaka', prix_unitaire: 65000 },
  { code_bien: '  ', designation_bien: 'Sans code' },
];

const BAUX: Fiche[] = [
  { code_bail: 'BAIL-1', locataire_nom: 'Awa Mabiala', logement_occupe: 'LOG-9 — Studio', code_bien: 'LOG-9', prix_unitaire: 65000 },
  { code_bail: 'BAIL-2', locataire_nom: 'Chancel', logement_occupe: 'Maison du fleuve', code_bien: '' },
];

describe('liens entre fiches', () => {
  it.each(LIENS_MODULES)('%s : le texte, le code et la cible existent dans le catalogue', (id, lien: Lien) => {
    const cles = moduleParId(id)!.champs.map((champ) => champ.cle);
    expect(cles).toEqual(expect.arrayContaining([lien.texte, lien.code, ...lien.reprises]));
    const cible = moduleParId(lien.cible.module)!.champs.map((champ) => champ.cle);
    expect(cible).toEqual(expect.arrayContaining([lien.cible.code, lien.cible.nom, lien.cible.lieu]));
    expect(champsFormulaire(moduleParId(id)!).map((champ) => champ.cle)).toEqual(cles.filter((cle) => cle !== lien.code));
  });

  it('liste les logements puis les baux par code, avec le texte qu’un choix écrit', () => {
    expect(optionsLien(lienBail, BIENS).map(({ code, libelle, texte }) => [code, libelle, texte])).toEqual([
      ['LOG-9', 'LOG-9 — Studio — Moungali, rue Mbaka', 'LOG-9 — Studio'],
      ['LOG-10', 'LOG-10 — Villa Élégance — Bacongo', 'LOG-10 — Villa Élégance'],
    ]);
    expect(optionsLien(lienLoyer, BAUX).map(({ libelle, texte }) => [libelle, texte])).toEqual([
      ['BAIL-1 — Awa Mabiala — LOG-9 — Studio', 'LOG-9 — Awa Mabiala'],
      ['BAIL-2 — Chancel — Maison du fleuve', 'Maison du fleuve — Chancel'],
    ]);
  });

  it.each([
    ['rien de tapé', '', ['LOG-9', 'LOG-10']],
    ['casse et accents ignorés', 'elegance', ['LOG-10']],
    ['mots dans le désordre', 'mbaka studio', ['LOG-9']],
    ['code partiel', 'log-1', ['LOG-10']],
    ['aucun', 'Talangaï', []],
  ])('filtre : %s', (_cas, saisie, codes) => {
    expect(filtrerOptions(optionsLien(lienBail, BIENS), saisie).map((option) => option.code)).toEqual(codes);
  });

  it.each<[string, Fiche, Fiche]>([
    ['loyer vide repris', { prix_unitaire: '' }, { logement_occupe: 'LOG-10 — Villa Élégance', code_bien: 'LOG-10', prix_unitaire: 300000 }],
    ['loyer saisi gardé', { prix_unitaire: 250000 }, { logement_occupe: 'LOG-10 — Villa Élégance', code_bien: 'LOG-10' }],
  ])('choisir un logement : %s', (_cas, valeurs, changes) => {
    const [, villa] = optionsLien(lienBail, BIENS);
    expect(valeursChoix(lienBail, valeurs, villa!)).toEqual(changes);
  });

  it('choisir un logement pour des travaux ne touche pas au coût', () => {
    const [studio] = optionsLien(lienDuModule('module4')!, BIENS);
    expect(valeursChoix(lienDuModule('module4')!, { prix_unitaire: '' }, studio!)).toEqual({ logement_concerne: 'LOG-9 — Studio', code_bien: 'LOG-9' });
  });

  it.each([
    ['le texte d’une option', 'log-9 —  AWA mabiala', 'BAIL-1'],
    ['un texte libre', 'LOG-9 — Awa', ''],
    ['rien', '', ''],
  ])('la saisie de %s donne le code « %s »', (_cas, saisie, code) => {
    expect(codeDeSaisie(optionsLien(lienLoyer, BAUX), saisie)).toBe(code);
  });

  it('une saisie au texte de deux baux différents ne lie à aucun', () => {
    const renouvele = { ...BAUX[0], code_bail: 'BAIL-3' };
    expect(codeDeSaisie(optionsLien(lienLoyer, [...BAUX, renouvele]), 'LOG-9 — Awa Mabiala')).toBe('');
  });
});
