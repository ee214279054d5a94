// About: the application, its version and purpose, support and the publisher.
import {
  EDITEUR_NOM,
  EDITEUR_SLOGAN,
  NOM_APPLICATION,
  NUMERO_ASSISTANCE_AFFICHE,
  OBJET_APPLICATION,
  PORTAIL_EDITEUR,
  VERSION_APPLICATION,
} from '../../domaine/produit';
import './utilitaires.css';

const LOGO_EDITEUR = './medias/logos/logo-domaris-hdr.svg';

export function APropos() {
  return (
    <section className="korval-ecran" data-testid="ecran-apropos">
      <div className="korval-logos-apropos">
        <img src="./favicon.svg" width={64} height={64} alt={`Logo ${NOM_APPLICATION}`} />
        <img src={LOGO_EDITEUR} height={48} alt={`Logo ${EDITEUR_NOM}`} />
      </div>
      <h2 className="korval-titre-ecran">À propos — {NOM_APPLICATION}</h2>
      <p>
        <strong>Version publique {VERSION_APPLICATION}</strong>
      </p>
      <p>{OBJET_APPLICATION}</p>
      <p>
        Assistance WhatsApp : <strong>{NUMERO_ASSISTANCE_AFFICHE}</strong>
      </p>
      <p>
        Portail éditeur : <span className="korval-portail">{PORTAIL_EDITEUR}</span>
      </p>
      <article className="korval-carte korval-carte-editeur" data-testid="carte-editeur">
        <img src={LOGO_EDITEUR} height={40} alt="" />
        <div>
          <h3>{EDITEUR_NOM}</h3>
          <p className="korval-discret">{EDITEUR_SLOGAN}</p>
          <p>
            Éditeur de {NOM_APPLICATION} · Assistance WhatsApp {NUMERO_ASSISTANCE_AFFICHE} · {PORTAIL_EDITEUR}
          </p>
        </div>
      </article>
    </section>
  );
}
