import { describe, expect, it } from 'vitest';
import { MODULES, moduleParId } from '../domaine/catalogue';
import type { DefinitionModule } from '../domaine/types';
import { questionsEvaluation, type QuestionQuiz } from './questions';

const CATALOGUE = [
  ['module1', 'Logement', 'Code logement', 'Fiche descriptive de bien locatif et état du logement A4'],
  ['module2', 'Bail locataire', 'N° contrat bail', "Contrat de bail d'habitation particulier et état des lieux A4"],
  ['module3', 'Quittance loyer', 'N° quittance', "Quittance de loyer officielle et relevé d'arriérés A4"],
  ['module4', 'Intervention', 'Code travaux', 'Bon de travaux, justificatif de charges et retenue sur caution A4'],
  ['module5', 'Bilan foncier', 'Code opération', 'État fiscal foncier, rentabilité nette et quittance propriétaire A4'],
] as const;

describe('questionsEvaluation', () => {
  it.each(CATALOGUE)('%s : cinq questions tirées du catalogue, options dans leur ordre', (id, objet, champ, document) => {
    const module = moduleParId(id)!;
    const questions = questionsEvaluation(module);
    expect(questions.map((q) => [q.id, q.enonce, q.options, q.options[q.bonneIndex]])).toEqual([
      ['q1', `Quel objet métier principal gère le module « ${module.nom} » ?`, [objet, 'Un compte cloud distant', "Un réglage d'imprimante système"], objet],
      ['q2', `Lequel de ces champs appartient au formulaire du module « ${module.nom} » ?`, ['Clé API distante', champ, 'Mot de passe serveur'], champ],
      ['q3', "Quel document officiel ce module permet-il d'éditer ?", ['Aucun document', document, 'Une page web externe'], document],
      [
        'q4',
        'Où sont enregistrées vos données saisies en mode formation ?',
        [
          "Dans un espace d'entraînement isolé qui ne modifie jamais les données réelles",
          "Elles remplacent définitivement les données réelles de l'entreprise",
          'Sur un serveur externe sur Internet',
        ],
        "Dans un espace d'entraînement isolé qui ne modifie jamais les données réelles",
      ],
      [
        'q5',
        "Comment utiliser l'application sur le terrain en cas de coupure ou de saisie papier ?",
        [
          'Attendre une connexion Internet obligatoire',
          "Imprimer une Fiche vierge depuis la liste puis reporter sans doublon dans l'application",
          'Supprimer la base locale avant chaque saisie',
        ],
        "Imprimer une Fiche vierge depuis la liste puis reporter sans doublon dans l'application",
      ],
    ]);
  });

  it.each([
    ['le premier champ obligatoire', [{ cle: 'a', libelle: 'Libre', type: 'texte' }, { cle: 'b', libelle: 'Requis', type: 'texte', obligatoire: true }], [], 'Requis', 'Document X A4'],
    ['le premier champ sans obligatoire', [{ cle: 'a', libelle: 'Libre', type: 'texte' }], [], 'Libre', 'Document X A4'],
    ['« Référence » sans champ', [], [{ id: 'd', nom: 'X A4', format: 'A4', signable: true }], 'Référence', 'X A4'],
  ])('q2 et q3 : %s', (_cas, champs, documents, champAttendu, documentAttendu) => {
    const module = { ...MODULES[0], nom: 'X', champs, documents } as unknown as DefinitionModule;
    const [, q2, q3] = questionsEvaluation(module) as [unknown, QuestionQuiz, QuestionQuiz];
    expect(q2.options[q2.bonneIndex]).toBe(champAttendu);
    expect(q3.options[q3.bonneIndex]).toBe(documentAttendu);
  });
});
