import { describe, expect, it } from 'vitest';
import { lienDuModule } from './liens';
import { codeUniqueDansTexte, liaisonsParTexte } from './liens-texte';
import type { Fiche } from './types';

const CODES = ['LOG-1', 'LOG-12', 'MES-2026-4821'];

describe('liaison des textes saisis', () => {
  it.each([
    ['exactement un code', 'LOG-12 — Villa Bacongo', 'LOG-12'],
    ['un code en minuscules', 'appartement (log-1), rez-de-chaussée', 'LOG-1'],
    ['le même code deux fois', 'LOG-1, ex LOG-1', 'LOG-1'],
    ['aucun code', 'Parc locatif Moungali', null],
    ['deux codes', 'LOG-1 et LOG-12', null],
    ['un code collé à d’autres caractères', 'XLOG-1 LOG-123 MES-2026-48210', null],
    ['un texte vide', '', null],
  ])('%s', (_cas, texte, code) => {
    expect(codeUniqueDansTexte(texte, CODES)).toBe(code);
  });

  it('lie les fiches sans code à la cible de leur mode, et laisse les autres', () => {
    const lien = lienDuModule('module4')!;
    const biens: Fiche[] = [{ code_bien: 'LOG-1' }, { code_bien: 'LOG-2' }, { code_bien: 'EXO-1', est_formation: true }];
    const travaux: Fiche[] = [
      { id: 'un', logement_concerne: 'LOG-1 — Studio', statut: 'En cours' },
      { id: 'aucun', logement_concerne: 'Parcelle du fleuve' },
      { id: 'deux', logement_concerne: 'LOG-1 et LOG-2' },
      { id: 'deja', logement_concerne: 'LOG-2', code_bien: 'LOG-1' },
      { id: 'exercice', logement_concerne: 'EXO-1 et LOG-1', est_formation: true },
    ];
    expect(liaisonsParTexte(lien, travaux, biens)).toEqual([
      { id: 'un', logement_concerne: 'LOG-1 — Studio', statut: 'En cours', code_bien: 'LOG-1' },
      { id: 'exercice', logement_concerne: 'EXO-1 et LOG-1', est_formation: true, code_bien: 'EXO-1' },
    ]);
  });
});
