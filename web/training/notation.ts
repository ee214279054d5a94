// Marking of a module's evaluation: the attempt's mark, the row kept for the learner
// and the message shown. A passed module stays passed: only a better mark replaces
// the stored one, and the reference and dates of the first pass are kept.
import { dateDuJour } from '../domaine/dates';
import type { DefinitionModule } from '../domaine/types';
import { NOMBRE_QUESTIONS, POINTS_PAR_BONNE_REPONSE, questionsEvaluation, SEUIL_REUSSITE } from './questions';
import { idResultat, type ResultatFormation } from './resultat';

/** The chosen option per question id. */
export type Reponses = Readonly<Record<string, number>>;

export const MESSAGE_QUIZ_INCOMPLET = "Répondez à l'ensemble des 5 questions avant de valider votre évaluation.";

const quatreDerniersChiffres = (ms: number) => String(Math.trunc(ms)).slice(-4);

export const referenceCertificat = (moduleId: string, ms: number) =>
  `CERT-DMX-${moduleId.toUpperCase()}-${quatreDerniersChiffres(ms)}`;

export const referenceDiplome = (ms: number) => `DIPL-DMX-${quatreDerniersChiffres(ms)}`;

export type IssueNotation =
  | { complet: false; message: string }
  | { complet: true; ligne: ResultatFormation; message: string; note: number; bonnes: number };

interface Tentative {
  module: DefinitionModule;
  apprenant: string;
  reponses: Reponses;
  stockee: ResultatFormation | undefined;
  maintenant: Date;
}

export function noterEvaluation({ module, apprenant, reponses, stockee, maintenant }: Tentative): IssueNotation {
  const questions = questionsEvaluation(module);
  if (questions.some((question) => reponses[question.id] === undefined))
    return { complet: false, message: MESSAGE_QUIZ_INCOMPLET };
  const bonnes = questions.filter((question) => reponses[question.id] === question.bonneIndex).length;
  const note = bonnes * POINTS_PAR_BONNE_REPONSE;
  const noteGardee = Math.max(stockee?.note ?? 0, note);
  const reussi = noteGardee >= SEUIL_REUSSITE;
  const aujourdhui = dateDuJour(maintenant);
  const ligne: ResultatFormation = {
    id: idResultat(apprenant, module.id),
    apprenant_id: apprenant,
    module_id: module.id,
    etat: reussi ? 'reussi' : 'en_cours',
    note: noteGardee,
    reference: stockee?.reference || referenceCertificat(module.id, maintenant.getTime()),
  };
  const dateReussite = stockee?.date_reussite ?? (reussi ? aujourdhui : undefined);
  const dateDelivrance = stockee?.date_delivrance ?? (reussi ? aujourdhui : undefined);
  if (dateReussite) ligne.date_reussite = dateReussite;
  if (dateDelivrance) ligne.date_delivrance = dateDelivrance;
  const message =
    note >= SEUIL_REUSSITE
      ? `Évaluation réussie pour « ${module.nom} » : ${note}/20 (${bonnes}/${NOMBRE_QUESTIONS} bonnes réponses). Certificat officiel débloqué !`
      : `Note obtenue : ${note}/20 (${bonnes}/${NOMBRE_QUESTIONS}). Le seuil requis est de 14/20 — relisez le guide et réessayez.`;
  return { complet: true, ligne, message, note, bonnes };
}
