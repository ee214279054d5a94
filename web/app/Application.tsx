import { useEffect, useState } from 'react';
import { pontNatifDisponible } from '../plateforme/pont';
import { NOM_APPLICATION, VERSION_APPLICATION } from './produit';

interface Demarrage {
  dansApplicationBureau: boolean;
}

/** The application component: shows the loading text until start-up is done. */
export function Application() {
  const [demarrage, setDemarrage] = useState<Demarrage | null>(null);

  useEffect(() => {
    setDemarrage({ dansApplicationBureau: pontNatifDisponible() });
  }, []);

  if (!demarrage) return <p className="korval-chargement">Chargement de {NOM_APPLICATION}...</p>;
  return <EcranAccueilProvisoire dansApplicationBureau={demarrage.dansApplicationBureau} />;
}

function EcranAccueilProvisoire({ dansApplicationBureau }: Demarrage) {
  return (
    <div className="korval-app">
      <header className="korval-entete">
        <img className="korval-entete-logo" src="./medias/logos/logo-domaris-hdr.svg" alt="" />
        <h1 className="korval-entete-titre">{NOM_APPLICATION}</h1>
      </header>
      <main className="korval-contenu" data-testid="ecran-provisoire">
        <section className="korval-carte">
          <h2>Bienvenue</h2>
          <p>
            Gérez hors ligne vos maisons, appartements ou studios mis en location directe sans
            agence.
          </p>
          <p className="korval-discret">
            Version {VERSION_APPLICATION} ·{' '}
            {dansApplicationBureau ? 'application de bureau' : 'navigateur'}
          </p>
        </section>
      </main>
    </div>
  );
}
