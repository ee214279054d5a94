// The training screen's state: the learner's results and training counts read on
// opening, the open quiz and its answers, the title dialog and the last message.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { CompteursModules } from '../db/compteurs';
import { compter_fiches_formation, enregistrer_evaluation, lire_resultats_formation } from './stockage-formation';
import { moduleParId } from '../domaine/catalogue';
import type { IdModule } from '../domaine/types';
import type { Reponses } from './notation';
import type { Resultats } from './progression';
import { resultatsDeLApprenant } from './resultat';
import { genererTitreFormation } from './generer-titre';
import { demandeCertificat, demandeDiplome, messageApresTitre, type DemandeTitre } from './titres';

export interface Quiz {
  moduleId: IdModule;
  reponses: Reponses;
}

const texteErreur = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

export function useFormation(apprenant: string) {
  const [resultats, setResultats] = useState<Resultats | null>(null);
  const [compteurs, setCompteurs] = useState<CompteursModules | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const [quiz, setQuiz] = useState<Quiz | null>(null);
  const [correction, setCorrection] = useState(false);
  const [titre, setTitre] = useState<DemandeTitre | null>(null);
  const enCours = useRef(false);

  const charger = useCallback(async () => {
    try {
      const [lignes, nombres] = await Promise.all([lire_resultats_formation(), compter_fiches_formation()]);
      setResultats(resultatsDeLApprenant(lignes, apprenant));
      setCompteurs(nombres);
    } catch (erreur) {
      setMessage(`Impossible de lire la progression de formation : ${texteErreur(erreur)}`);
    }
  }, [apprenant]);

  useEffect(() => {
    void charger();
  }, [charger]);

  const evaluer = useCallback((moduleId: IdModule) => {
    setQuiz({ moduleId, reponses: {} });
    setMessage(null);
  }, []);

  const repondre = useCallback((question: string, option: number) => {
    setQuiz((avant) => (avant ? { ...avant, reponses: { ...avant.reponses, [question]: option } } : avant));
  }, []);

  // One marking at a time: a second click while the first is written does nothing.
  const soumettre = useCallback(async () => {
    const module = quiz && moduleParId(quiz.moduleId);
    if (!quiz || !module || enCours.current) return;
    enCours.current = true;
    setCorrection(true);
    try {
      const issue = await enregistrer_evaluation(module, apprenant, quiz.reponses, new Date());
      setMessage(issue.message);
      if (issue.complet) {
        setQuiz(null);
        await charger();
      }
    } catch (erreur) {
      setMessage(`Évaluation non enregistrée : ${texteErreur(erreur)}`);
    } finally {
      enCours.current = false;
      setCorrection(false);
    }
  }, [apprenant, charger, quiz]);

  const ouvrirCertificat = useCallback(
    (moduleId: IdModule) => setTitre(demandeCertificat(moduleParId(moduleId)!, resultats?.get(moduleId), apprenant, new Date())),
    [apprenant, resultats],
  );
  const ouvrirDiplome = useCallback(() => setTitre(demandeDiplome(apprenant, new Date())), [apprenant]);

  // The dialog closes afterwards so that the screen's message is seen.
  const telechargerTitre = useCallback(async () => {
    if (!titre) return;
    try {
      setMessage(messageApresTitre(await genererTitreFormation(titre)));
    } catch (erreur) {
      setMessage(`Erreur export PDF : ${texteErreur(erreur)}`);
    }
    setTitre(null);
  }, [titre]);

  return {
    resultats,
    compteurs,
    message,
    quiz,
    correction,
    titre,
    setMessage,
    evaluer,
    repondre,
    annulerQuiz: () => setQuiz(null),
    soumettre,
    ouvrirCertificat,
    ouvrirDiplome,
    telechargerTitre,
    fermerTitre: () => setTitre(null),
  };
}
