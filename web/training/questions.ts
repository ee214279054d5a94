// The five questions of a module's evaluation, built from its catalogue entry.
// Options keep this order on screen: the right one is not always first.
import type { DefinitionModule } from '../domaine/types';

/** Pass mark out of 20. */
export const SEUIL_REUSSITE = 14;
export const NOMBRE_QUESTIONS = 5;
export const POINTS_PAR_BONNE_REPONSE = 4;

export interface QuestionQuiz {
  readonly id: string;
  readonly enonce: string;
  readonly options: readonly [string, string, string];
  readonly bonneIndex: 0 | 1 | 2;
}

function champDuFormulaire(module: DefinitionModule): string {
  const champ = module.champs.find((c) => c.obligatoire === true) ?? module.champs[0];
  return champ?.libelle ?? 'Référence';
}

function documentDuModule(module: DefinitionModule): string {
  return (module.documents as readonly { nom: string }[])[0]?.nom ?? `Document ${module.nom} A4`;
}

export function questionsEvaluation(module: DefinitionModule): readonly QuestionQuiz[] {
  const nom = module.nom;
  return [
    {
      id: 'q1',
      enonce: `Quel objet métier principal gère le module « ${nom} » ?`,
      options: [module.objetCentral, 'Un compte cloud distant', "Un réglage d'imprimante système"],
      bonneIndex: 0,
    },
    {
      id: 'q2',
      enonce: `Lequel de ces champs appartient au formulaire du module « ${nom} » ?`,
      options: ['Clé API distante', champDuFormulaire(module), 'Mot de passe serveur'],
      bonneIndex: 1,
    },
    {
      id: 'q3',
      enonce: "Quel document officiel ce module permet-il d'éditer ?",
      options: ['Aucun document', documentDuModule(module), 'Une page web externe'],
      bonneIndex: 1,
    },
    {
      id: 'q4',
      enonce: 'Où sont enregistrées vos données saisies en mode formation ?',
      options: [
        "Dans un espace d'entraînement isolé qui ne modifie jamais les données réelles",
        "Elles remplacent définitivement les données réelles de l'entreprise",
        'Sur un serveur externe sur Internet',
      ],
      bonneIndex: 0,
    },
    {
      id: 'q5',
      enonce: "Comment utiliser l'application sur le terrain en cas de coupure ou de saisie papier ?",
      options: [
        'Attendre une connexion Internet obligatoire',
        "Imprimer une Fiche vierge depuis la liste puis reporter sans doublon dans l'application",
        'Supprimer la base locale avant chaque saisie',
      ],
      bonneIndex: 1,
    },
  ];
}
