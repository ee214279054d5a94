// The team's accounts: role, first access, status and the row actions.
import { useCadreDefilant } from '../composants/useCadreDefilant';
import { libelleRole } from './droits';
import type { Compte } from './compte';

interface Props {
  comptes: Compte[];
  inviter: (compte: Compte) => void;
  basculer: (compte: Compte) => void;
}

function PremierAcces({ compte }: { compte: Compte }) {
  if (compte.role === 'proprietaire') return <>—</>;
  return compte.premier_acces === true ? (
    <span className="korval-badge korval-statut orange">À personnaliser</span>
  ) : (
    <span className="korval-badge korval-statut vert">Personnalisé</span>
  );
}

/** Oldest first: the owner's account, then the collaborators in the order they came. */
const parCreation = (comptes: Compte[]) => [...comptes].sort((a, b) => String(a.cree_le).localeCompare(String(b.cree_le)));

export function TableComptes({ comptes, inviter, basculer }: Props) {
  const cadre = useCadreDefilant("Comptes de l'équipe");
  return (
    <div className="korval-table-cadre" {...cadre}>
      <table className="korval-table korval-table-equipe" data-testid="table-comptes">
        <thead>
          <tr>
            <th>Identifiant</th>
            <th>Nom</th>
            <th>Rôle</th>
            <th>Premier accès</th>
            <th>Statut</th>
            <th>Actions</th>
          </tr>
        </thead>
        <tbody>
          {parCreation(comptes).map((compte) => (
            <tr key={compte.id} data-compte={compte.identifiant}>
              <td>{compte.identifiant}</td>
              <td>{compte.nom_complet}</td>
              <td>{libelleRole(compte.role)}</td>
              <td>
                <PremierAcces compte={compte} />
              </td>
              <td>
                {compte.actif === true ? <span className="korval-badge korval-statut vert">Actif</span> : <span className="korval-badge korval-statut rouge">Révoqué</span>}
              </td>
              <td>
                {compte.role === 'proprietaire' ? (
                  'Maître'
                ) : (
                  <div className="korval-actions-ligne">
                    {compte.actif === true && (
                      <button type="button" className="korval-btn" onClick={() => inviter(compte)}>
                        Inviter (15 min)
                      </button>
                    )}
                    <button type="button" className={`korval-btn${compte.actif === true ? ' destructif' : ''}`} onClick={() => basculer(compte)}>
                      {compte.actif === true ? 'Révoquer' : 'Réactiver'}
                    </button>
                  </div>
                )}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
