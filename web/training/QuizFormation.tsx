// A module's evaluation: five questions, three options each, marked out of 20.
import { useEffect, useRef } from 'react';
import type { DefinitionModule } from '../domaine/types';
import type { Reponses } from './notation';
import { enteteQuestion } from './progression';
import { questionsEvaluation } from './questions';

interface Props {
  module: DefinitionModule;
  reponses: Reponses;
  correction: boolean;
  repondre: (question: string, option: number) => void;
  annuler: () => void;
  soumettre: () => void;
}

export function QuizFormation({ module, reponses, correction, repondre, annuler, soumettre }: Props) {
  const formulaire = useRef<HTMLFormElement>(null);
  // Opened from a card further down: the quiz above comes into view.
  // A block body: scrollIntoView may return a promise, which React would take for a cleanup.
  useEffect(() => {
    void formulaire.current?.scrollIntoView?.({ block: 'start' });
  }, [module.id]);
  return (
    <form
      ref={formulaire}
      className="korval-carte korval-quiz"
      data-testid="quiz-formation"
      onSubmit={(e) => {
        e.preventDefault();
        soumettre();
      }}
    >
      <h3 className="korval-carte-titre">Évaluation vérifiée — {module.nom} (notée sur 20)</h3>
      {questionsEvaluation(module).map((question, numero) => (
        <fieldset key={question.id} className="korval-quiz-question">
          <legend>{enteteQuestion(numero + 1, question.enonce)}</legend>
          {question.options.map((option, index) => (
            <label key={option} className="korval-quiz-option">
              <input
                type="radio"
                name={`korval-quiz-${question.id}`}
                checked={reponses[question.id] === index}
                onChange={() => repondre(question.id, index)}
              />
              <span>{option}</span>
            </label>
          ))}
        </fieldset>
      ))}
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={annuler}>
          Annuler
        </button>
        <button type="submit" className="korval-btn primaire" data-testid="soumettre-quiz-formation" disabled={correction} aria-busy={correction}>
          {correction ? 'Correction…' : 'Corriger et noter (/20)'}
        </button>
      </div>
    </form>
  );
}
