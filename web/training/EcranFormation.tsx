// The training screen: the learner's progress, one card per module with its
// evaluation and certificate, the diploma once every module is passed.
import { Banniere } from '../composants/Banniere';
import { Icone } from '../composants/Icone';
import { NOM_APPLICATION } from '../domaine/produit';
import { MODULES, moduleParId } from '../domaine/catalogue';
import type { IdModule } from '../domaine/types';
import { CarteModuleFormation } from './CarteModuleFormation';
import { DialogueTitre } from './DialogueTitre';
import { diplomeAcquis, ligneProgression } from './progression';
import { QuizFormation } from './QuizFormation';
import { useFormation } from './useFormation';
import './formation.css';

interface Props {
  /** The signed-in account's full name: results, certificates and the diploma are in it. */
  apprenant: string;
  entrainerSur: (moduleId: IdModule) => void;
}

export function EcranFormation({ apprenant, entrainerSur }: Props) {
  const formation = useFormation(apprenant);
  const { resultats, compteurs, quiz, titre } = formation;
  const moduleEvalue = quiz && moduleParId(quiz.moduleId);

  return (
    <section className="korval-ecran korval-formation" data-testid="ecran-formation">
      <h2 className="korval-titre-ecran">Formation officielle — {NOM_APPLICATION}</h2>
      {resultats && <p className="korval-discret">{ligneProgression(apprenant, resultats)}</p>}
      {formation.message && <Banniere message={formation.message} fermer={() => formation.setMessage(null)} testid="message-formation" />}
      {quiz && moduleEvalue && (
        <QuizFormation
          module={moduleEvalue}
          reponses={quiz.reponses}
          correction={formation.correction}
          repondre={formation.repondre}
          annuler={formation.annulerQuiz}
          soumettre={() => void formation.soumettre()}
        />
      )}
      {!resultats || !compteurs ? (
        <p className="korval-discret">Chargement de la progression…</p>
      ) : (
        <>
          <div className="korval-grille-formation">
            {MODULES.map((module) => (
              <CarteModuleFormation
                key={module.id}
                module={module}
                resultat={resultats.get(module.id)}
                fichesFormation={compteurs[module.id]}
                entrainer={() => entrainerSur(module.id)}
                evaluer={() => formation.evaluer(module.id)}
                ouvrirCertificat={() => formation.ouvrirCertificat(module.id)}
              />
            ))}
          </div>
          {diplomeAcquis(resultats) && (
            <article className="korval-carte korval-carte-diplome" data-testid="carte-diplome">
              <h3 className="korval-carte-titre">Diplôme officiel KORVAL de fin de formation acquis</h3>
              <p>Tous les 5 modules ont atteint le seuil de 14/20.</p>
              <button type="button" className="korval-btn primaire" onClick={formation.ouvrirDiplome}>
                <Icone nom="document" />
                Ouvrir le diplôme officiel KORVAL
              </button>
            </article>
          )}
        </>
      )}
      {titre && <DialogueTitre demande={titre} fermer={formation.fermerTitre} telecharger={formation.telechargerTitre} />}
    </section>
  );
}
