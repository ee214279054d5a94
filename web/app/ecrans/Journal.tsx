// The audit journal: the 80 newest entries, loaded on arrival, and the check of
// the whole chain.
import { useEffect, useState } from 'react';
import type { EntreeJournal } from '../../db/base';
import { lire_journal_recent, verifier_journal } from '../../db/journal';
import { horodatageLocal } from '../dates-locales';
import { empreinteCourte, texteVerification } from '../journal-affichage';
import { Icone } from '../../composants/Icone';
import { useCadreDefilant } from '../../composants/useCadreDefilant';
import './utilitaires.css';

const raison = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

export function Journal() {
  const [entrees, setEntrees] = useState<EntreeJournal[] | null>(null);
  const [resultat, setResultat] = useState<string | null>(null);
  const [occupe, setOccupe] = useState(false);

  useEffect(() => {
    lire_journal_recent(80).then(setEntrees, (erreur: unknown) => {
      setEntrees([]);
      setResultat(`Lecture du journal impossible : ${raison(erreur)}`);
    });
  }, []);

  const verifier = async () => {
    setOccupe(true);
    try {
      setResultat(texteVerification(await verifier_journal()));
    } catch (erreur) {
      setResultat(`Vérification impossible : ${raison(erreur)}`);
    } finally {
      setOccupe(false);
    }
  };

  const cadre = useCadreDefilant("Entrées du journal d'audit");
  return (
    <section className="korval-ecran" data-testid="ecran-journal">
      <h2 className="korval-titre-ecran">Journal d'audit chaîné (SHA-256)</h2>
      <div className="korval-actions">
        <button type="button" className="korval-btn primaire" data-testid="btn-verifier-journal" disabled={occupe} aria-busy={occupe} onClick={() => void verifier()}>
          <Icone nom="journal" />
          {occupe ? 'Vérification en cours…' : "Vérifier l'intégrité SHA-256"}
        </button>
      </div>
      {resultat && (
        <p className="korval-resultat-journal" role="status" data-testid="resultat-journal">
          {resultat}
        </p>
      )}
      <div className="korval-table-cadre" {...cadre}>
        <table className="korval-table korval-table-journal" data-testid="table-journal">
          <thead>
            <tr>
              <th>Horodatage (heure locale)</th>
              <th>Utilisateur</th>
              <th>Action</th>
              <th>Cible</th>
              <th>Empreinte</th>
            </tr>
          </thead>
          <tbody>
            {(entrees ?? []).map((entree) => (
              <tr key={entree.id}>
                <td className="korval-nowrap">{horodatageLocal(entree.horodatage)}</td>
                <td>{entree.utilisateur}</td>
                <td>{entree.action}</td>
                <td className="korval-cible-journal">{entree.cible}</td>
                <td>
                  <code>{empreinteCourte(entree.hash_courant)}</code>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
