import { useLayoutEffect, useRef } from 'react';
import { useCoquille } from './contexte';
import { ajusterTitre } from './disposition';
import { Icone } from '../composants/Icone';
import { NOM_APPLICATION } from '../domaine/produit';
import { demanderRetour } from '../composants/retour';

export function EnTete({ barreLaterale }: { barreLaterale: { repliee: boolean; basculer: () => void } }) {
  const { compte, droits, modeCollaborateur, disposition, apparence, navigation, verrouiller } = useCoquille();
  const { disposition: largeur, telephone } = disposition;
  const libelleVerrou = modeCollaborateur ? 'Déconnecter la session Wi-Fi' : 'Verrouiller la session';
  const titreVerrou = `${modeCollaborateur ? 'Déconnexion' : 'Verrouiller'} (${compte.identifiant})`;

  return (
    <header className="korval-entete">
      {largeur === 'tablette' && navigation.etat.courant.ecran !== 'accueil' && (
        <button type="button" className="korval-btn-icone" aria-label="Retour" data-testid="btn-retour-header" onClick={demanderRetour}>
          <Icone nom="chevron-gauche" />
        </button>
      )}
      {largeur !== 'bureau' && (
        <button
          type="button"
          className="korval-btn-entete"
          aria-label="Menu principal"
          data-testid="bouton-menu-mobile"
          onClick={() => navigation.basculerTiroir('modules')}
        >
          <Icone nom="menu" />
          {!telephone && <span>Modules</span>}
        </button>
      )}
      {largeur === 'bureau' && (
        <button type="button" className="korval-btn-entete" onClick={barreLaterale.basculer}>
          <Icone nom="menu" />
          <span>{barreLaterale.repliee ? 'Afficher menu' : 'Masquer menu'}</span>
        </button>
      )}
      <img className="korval-entete-logo" src="./favicon.svg" alt="" data-testid="logo-app-hdr" />
      {largeur === 'bureau' && <img className="korval-entete-editeur" src="./medias/logos/logo-domaris-hdr.svg" alt="" />}
      <TitreApplication telephone={telephone} />
      <div className="korval-entete-actions">
        {!telephone && (
          <button type="button" className="korval-btn-icone" aria-label="Changer de thème" data-testid="bouton-theme" onClick={apparence.basculerTheme}>
            <Icone nom={apparence.theme === 'sombre' ? 'mode-clair' : 'mode-sombre'} />
          </button>
        )}
        {!telephone && droits.peutGererParametres && !modeCollaborateur && (
          <button type="button" className="korval-btn-icone" aria-label="Paramètres" data-testid="bouton-parametres" onClick={() => navigation.allerA('parametres')}>
            <Icone nom="parametres" />
          </button>
        )}
        <button type="button" className="korval-btn-icone" aria-label={libelleVerrou} data-bulle={titreVerrou} data-testid="bouton-verrouiller" onClick={verrouiller}>
          <Icone nom="cadenas" />
        </button>
      </div>
    </header>
  );
}

/** The application name; on phones shrunk step by step until it fits its box. */
export function TitreApplication({ telephone }: { telephone: boolean }) {
  const titre = useRef<HTMLHeadingElement>(null);
  useLayoutEffect(() => {
    const element = titre.current;
    if (!element) return;
    const appliquer = (taillePx: number | null, espacementEm = 0) => {
      element.style.fontSize = taillePx === null ? '' : `${taillePx}px`;
      element.style.letterSpacing = taillePx === null ? '' : `${espacementEm}em`;
    };
    if (!telephone) return appliquer(null);
    const ajuster = () => {
      const style = ajusterTitre(({ taillePx, espacementEm }) => {
        appliquer(taillePx, espacementEm);
        return element.scrollWidth > element.clientWidth;
      });
      appliquer(style.taillePx, style.espacementEm);
    };
    ajuster();
    window.addEventListener('resize', ajuster);
    return () => window.removeEventListener('resize', ajuster);
  }, [telephone]);
  return (
    <h1 ref={titre} className="korval-entete-titre" data-testid="titre-app-header">
      {NOM_APPLICATION}
    </h1>
  );
}
