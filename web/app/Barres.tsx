// The phone's bottom bar and the context bar of the utility screens.
import { BarreContexte } from '../composants/BarreContexte';
import { MODULES } from '../domaine/catalogue';
import { useCoquille } from './contexte';
import { ECRANS } from './ecrans';
import { Icone } from '../composants/Icone';
import { demanderRetour } from '../composants/retour';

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
    <BarreContexte
      testid="barre-contextuelle-ecran"
      titre={ecran.titreDefaut}
      retour={{ testid: 'btn-retour-contextuel', action: demanderRetour }}
      droite={
        ecran.boutonAccueil
          ? { testid: 'btn-accueil-contextuel', libelle: 'Accueil', icone: 'accueil', action: () => navigation.allerA('accueil', true) }
          : undefined
      }
    />
  );
}
