// What the training screen shows for each module: its badge, its line, and the
// learner's progress. Only the five catalogue modules count.
import { MODULES } from '../domaine/catalogue';
import type { DefinitionModule, IdModule } from '../domaine/types';
import { NOMBRE_QUESTIONS, SEUIL_REUSSITE } from './questions';
import { estReussi, type ResultatFormation } from './resultat';

export type Resultats = ReadonlyMap<IdModule, ResultatFormation>;

export type Badge = { libelle: 'À commencer'; couleur: 'gris' } | { libelle: 'Réussi'; couleur: 'vert' } | { libelle: 'À reprendre'; couleur: 'orange' };

export function badgeModule(resultat: ResultatFormation | undefined): Badge {
  if (resultat === undefined) return { libelle: 'À commencer', couleur: 'gris' };
  return estReussi(resultat) ? { libelle: 'Réussi', couleur: 'vert' } : { libelle: 'À reprendre', couleur: 'orange' };
}

export const ligneCarte = (module: DefinitionModule, resultat: ResultatFormation | undefined, fichesFormation: number) =>
  `Exercice guidé sur « ${module.objetCentral} » · Fiches d'entraînement créées : ${fichesFormation} · Note : ${resultat ? `${resultat.note}/20` : 'À évaluer'}`;

export const nombreReussis = (resultats: Resultats) => MODULES.filter((module) => estReussi(resultats.get(module.id))).length;

export const diplomeAcquis = (resultats: Resultats) => nombreReussis(resultats) === MODULES.length;

export const ligneProgression = (apprenant: string, resultats: Resultats) =>
  `Apprenant : ${apprenant} · Progression : ${nombreReussis(resultats)} module(s) réussi(s) sur ${MODULES.length} (seuil de réussite : ${SEUIL_REUSSITE}/20).`;

export const enteteQuestion = (numero: number, enonce: string) => `Question ${numero}/${NOMBRE_QUESTIONS} — ${enonce}`;
