// The phone's bottom bar and the context bar of the utility screens.
import { MODULES } from '../modules/catalogue';
import { useCoquille } from './contexte';
import { ECRANS } from './ecrans';
import { Icone } from './Icone';
import { demanderRetour } from './retour';

export function BarreBas() {
  const { navigation } = useCoquille();
  const { courant, tiroirPlus } = navigation.etat;
  return (
    <nav className="korval-barre-bas" aria-label="Navigation mobile" data-testid="barre-navigation-bas">
      {MODULES.slice(0, 3).map((module) => (
        <button
          key={module.id}
          type="button"
          className={`korval-barre-bas-entree${courant.ecran === 'module' && courant.moduleId === module.id ? ' actif' : ''}`}
          onClick={() => navigation.ouvrirModule(module.id)}
        >
          <Icone nom={module.icone} />
          <span>{module.nomCourt}</span>
        </button>
      ))}
      <button
        type="button"
        className={`korval-barre-bas-entree${tiroirPlus ? ' actif' : ''}`}
        data-testid="btn-nav-plus"
        onClick={() => navigation.basculerTiroir('plus')}
      >
        <Icone nom="bouton-plus" />
        <span>Plus</span>
      </button>
    </nav>
  );
}

export function BarreContextuelle() {
  const { navigation } = useCoquille();
  const ecran = ECRANS[navigation.etat.courant.ecran];
  return (
    <div className="korval-barre-contexte" data-testid="barre-contextuelle-ecran">
      <button type="button" className="korval-btn" data-testid="btn-retour-contextuel" onClick={demanderRetour}>
        <Icone nom="chevron-gauche" />
        Retour
      </button>
      <span className="korval-barre-contexte-titre">{ecran.titreDefaut}</span>
      {ecran.boutonAccueil ? (
        <button type="button" className="korval-btn" data-testid="btn-accueil-contextuel" onClick={() => navigation.allerA('accueil', true)}>
          <Icone nom="accueil" />
          Accueil
        </button>
      ) : (
        <span />
      )}
    </div>
  );
}
