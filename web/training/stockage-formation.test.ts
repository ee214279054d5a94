// @vitest-environment node
import '../db/base-de-test';
import { describe, expect, it } from 'vitest';
import { moduleParId } from '../domaine/catalogue';
import { questionsEvaluation } from './questions';
import { db } from '../db/base';
import { compter_fiches } from '../db/compteurs';
import { enregistrer_fiche, lire_fiches_module, supprimer_fiches } from '../db/fiches';
import { compter_fiches_formation, enregistrer_evaluation, lire_resultats_formation } from './stockage-formation';
import { lire_tombstones } from '../db/tombstones';

const module1 = moduleParId('module1')!;
const justes = (n: number) => Object.fromEntries(questionsEvaluation(module1).map((q, i) => [q.id, i < n ? q.bonneIndex : (q.bonneIndex + 2) % 3]));
const JOUR = new Date(2026, 0, 15, 8, 0, 0, 0);

describe('enregistrer_evaluation', () => {
  it('deux tentatives envoyées ensemble gardent la meilleure note et la première référence', async () => {
    const issues = await Promise.all([
      enregistrer_evaluation(module1, 'Awa', justes(5), JOUR),
      enregistrer_evaluation(module1, 'Awa', justes(2), new Date(JOUR.getTime() + 1111)),
    ]);
    expect(issues.map((issue) => issue.complet && issue.note)).toEqual([20, 8]);
    expect(await lire_resultats_formation()).toEqual([
      { id: 'Awa::module1', apprenant_id: 'Awa', module_id: 'module1', etat: 'reussi', note: 20, date_reussite: '15/01/2026', date_delivrance: '15/01/2026', reference: `CERT-DMX-MODULE1-${String(JOUR.getTime()).slice(-4)}` },
    ]);
  });

  it("un quiz incomplet n'écrit rien", async () => {
    const issue = await enregistrer_evaluation(module1, 'Awa', { q1: 0 }, JOUR);
    expect(issue.complet).toBe(false);
    expect(await lire_resultats_formation()).toEqual([]);
  });

  it("ignore une ligne stockée sous la même clé pour un autre apprenant", async () => {
    await db.formation.put({ id: 'Awa::module1', apprenant_id: 'Autre', module_id: 'module1', etat: 'reussi', note: 20, reference: 'R' });
    const issue = await enregistrer_evaluation(module1, 'Awa', justes(1), JOUR);
    expect(issue.complet && issue.ligne).toMatchObject({ apprenant_id: 'Awa', note: 4, etat: 'en_cours' });
  });
});

describe('fiches d’entraînement', () => {
  it('ne se montrent et ne se comptent que dans leur mode ; la suppression reste ordinaire', async () => {
    await enregistrer_fiche(module1.table, { id: 'vraie' }, 'u');
    await enregistrer_fiche(module1.table, { id: 'exercice-1' }, 'u', true);
    await enregistrer_fiche(module1.table, { id: 'exercice-2' }, 'u', true);
    expect((await lire_fiches_module(module1.table, false)).map((f) => f.id)).toEqual(['vraie']);
    expect((await lire_fiches_module(module1.table, true)).map((f) => f.id).sort()).toEqual(['exercice-1', 'exercice-2']);
    expect(await compter_fiches()).toMatchObject({ module1: 1, module2: 0 });
    expect(await compter_fiches_formation()).toMatchObject({ module1: 2, module2: 0 });
    expect((await db.journal.toArray()).map((e) => e.action)).toEqual(['CREATION']);

    await supprimer_fiches(module1.table, ['exercice-1'], 'u');
    expect((await lire_tombstones()).map((t) => t.id)).toEqual(['exercice-1']);
    expect((await db.journal.orderBy('ordre').toArray()).map((e) => e.action)).toEqual(['CREATION', 'SUPPRESSION']);
    expect(await compter_fiches_formation()).toMatchObject({ module1: 1 });
  });
});
