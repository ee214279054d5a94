// The card "Partage Wi-Fi local multi-appareils" at the top of the team screen:
// the switch, the server's address, the screen's messages and the connected devices.
import { Banniere } from '../../composants/Banniere';
import { Icone } from '../../composants/Icone';
import { libelleRole } from '../../security/droits';
import { heureActivite } from './etat-wifi';
import { PaquetsSync } from './PaquetsSync';
import type { WifiProprietaire } from './useWifiProprietaire';
import '../collaborateur/wifi.css';

/**
 * Its message area is the team screen's: the newest message, from either, is shown.
 * `peutImporter`: the signed-in role may change records, so it may import a package.
 */
export function CarteWifi({ wifi, peutImporter }: { wifi: WifiProprietaire; peutImporter: boolean }) {
  const { etat } = wifi;
  return (
    <section className="korval-carte korval-carte-wifi" data-testid="carte-wifi">
      <div className="korval-carte-wifi-entete">
        <div>
          <h3>Partage Wi-Fi local multi-appareils</h3>
          <p className="korval-discret">
            Transformez cet appareil maître en serveur Wi-Fi local (zéro cloud). Vos collaborateurs se connectent via leur navigateur
            ou QR Code sur le même réseau Wi-Fi.
          </p>
          <span className={`korval-badge korval-badge-wifi${etat.actif ? ' korval-statut vert' : ' gris'}`} data-testid="badge-serveur-wifi">
            {etat.actif ? `Actif · ${etat.url_base}` : 'Serveur Wi-Fi arrêté'}
          </span>
        </div>
        <button
          type="button"
          className={`korval-btn${etat.actif ? ' destructif' : ' primaire'}`}
          data-testid="btn-toggle-wifi"
          disabled={wifi.occupe}
          aria-busy={wifi.occupe}
          onClick={() => void wifi.basculer()}
        >
          <Icone nom="equipe" />
          {etat.actif ? 'Arrêter le partage Wi-Fi' : 'Activer le partage Wi-Fi local'}
        </button>
      </div>
      {wifi.message && <Banniere testid="message-equipe" message={wifi.message} fermer={() => wifi.setMessage(null)} />}
      {etat.actif && <Appareils wifi={wifi} />}
      <PaquetsSync wifi={wifi} peutImporter={peutImporter} />
    </section>
  );
}

function Appareils({ wifi }: { wifi: WifiProprietaire }) {
  const sessions = wifi.etat.sessions;
  return (
    <div className="korval-appareils-wifi">
      <h4>Appareils secondaires connectés ({sessions.length})</h4>
      {sessions.length === 0 ? (
        <p className="korval-discret">
          Aucun collaborateur connecté pour le moment. Créez un collaborateur ci-dessous et partagez-lui son QR Code ou son lien
          d'invitation (15 min).
        </p>
      ) : (
        <div className="korval-conflits-defilement">
          <table className="korval-conflits-table" data-testid="table-appareils-wifi">
            <thead>
              <tr>
                <th>Collaborateur</th>
                <th>Rôle</th>
                <th>Appareil</th>
                <th>Dernière activité</th>
                <th>Action</th>
              </tr>
            </thead>
            <tbody>
              {sessions.map((s) => (
                <tr key={s.token}>
                  <td>
                    {s.nom_complet} ({s.identifiant})
                  </td>
                  <td data-libelle="Rôle">{libelleRole(s.role)}</td>
                  <td data-libelle="Appareil">{s.device_label}</td>
                  <td data-libelle="Dernière activité">{heureActivite(s.derniere_activite_ms)}</td>
                  <td>
                    <button type="button" className="korval-btn destructif" onClick={() => void wifi.revoquer(s)}>
                      Révoquer cet appareil
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
