// The `formation` table (one result row per learner and module) and the counts of
// training records shown on the training screen.
import { MODULES } from '../domaine/catalogue';
import { estFicheFormation } from '../domaine/mode-formation';
import type { DefinitionModule } from '../domaine/types';
import { noterEvaluation, type IssueNotation, type Reponses } from './notation';
import { idResultat, lireResultat } from './resultat';
import { db } from '../db/base';
import type { CompteursModules } from '../db/compteurs';

export function lire_resultats_formation(): Promise<Record<string, unknown>[]> {
  return db.formation.toArray();
}

/**
 * Marks an attempt and stores the learner's row. The stored row is read and the
 * new one written in one transaction, so two attempts sent together (a double
 * click, a second tab) never replace a better mark, its dates or its reference.
 */
export function enregistrer_evaluation(
  module: DefinitionModule,
  apprenant: string,
  reponses: Reponses,
  maintenant: Date,
): Promise<IssueNotation> {
  return db.transaction('rw', db.formation, async () => {
    const ligne = await db.formation.get(idResultat(apprenant, module.id));
    const stockee = ligne && String(ligne.apprenant_id) === apprenant ? lireResultat(ligne) : undefined;
    const issue = noterEvaluation({ module, apprenant, reponses, stockee, maintenant });
    if (issue.complet) await db.formation.put({ ...issue.ligne });
    return issue;
  });
}

/** Per module, the training records of its table. */
export async function compter_fiches_formation(): Promise<CompteursModules> {
  const comptes = await Promise.all(
    MODULES.map(async (module) => {
      const fiches = await db.lireTableModule(module.table);
      let nombre = 0;
      for (const fiche of fiches) if (estFicheFormation(fiche)) nombre += 1;
      return [module.id, nombre] as const;
    }),
  );
  return Object.fromEntries(comptes) as CompteursModules;
}
