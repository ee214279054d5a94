// @vitest-environment node
import '../db/base-de-test';
import { describe, expect, it } from 'vitest';
import { db } from '../db/base';
import type { Fiche } from '../domaine/types';
import { fichesDuModule, referencesSuppression } from './lien-tables';

const BIENS: Fiche[] = [
  { id: 'vrai', code_bien: 'LOG-1' },
  { id: 'exercice', code_bien: 'LOG-EX', est_formation: true },
];

describe('fiches des autres modules', () => {
  it.each<[string, boolean, Record<string, Fiche[]> | undefined, string[]]>([
    ['chez le propriétaire', false, undefined, ['vrai']],
    ['chez le propriétaire, en formation', true, undefined, ['exercice']],
    ['chez un collaborateur : la table reçue, sans exercices', false, { mes_logements: [...BIENS, { id: 'recu', code_bien: 'LOG-2' }] }, ['vrai', 'recu']],
    ['chez un collaborateur, table absente', false, {}, []],
  ])('%s', async (_cas, formation, recues, ids) => {
    await db.table('mes_logements').bulkPut(BIENS);
    expect((await fichesDuModule('module1', formation, recues)).map((fiche) => fiche.id)).toEqual(ids);
  });

  it('un collaborateur compte les références dans les tables reçues', async () => {
    const recues = { locataires_baux: [{ id: 'b', code_bien: 'LOG-1' }], travaux_reparations: [{ id: 't', code_bien: 'LOG-1' }] };
    expect(await referencesSuppression('module1', [BIENS[0]!], false, recues)).toBe(
      '2 fiches y font référence (Locataires : 1, Travaux : 1). Elles garderont le texte saisi, sans lien.',
    );
  });
});
