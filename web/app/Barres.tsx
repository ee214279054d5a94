// The phone's bottom bar and the context bar of the utility screens.
import { MODULES } from '../domaine/catalogue';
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

interface ProprietesBarreContexte {
  testid: string;
  titre: string;
  retour: { testid: string; action: () => void };
  droite?: { testid: string; libelle: string; icone?: string; action: () => void } | undefined;
}

/** "Retour", a title, and an optional button on the right. */
export function BarreContexte({ testid, titre, retour, droite }: ProprietesBarreContexte) {
  return (
    <div className="korval-barre-contexte korval-sans-impression" data-testid={testid}>
      <button type="button" className="korval-btn" data-testid={retour.testid} onClick={retour.action}>
        <Icone nom="chevron-gauche" />
        Retour
      </button>
      <span className="korval-barre-contexte-titre">{titre}</span>
      {droite ? (
        <button type="button" className="korval-btn" data-testid={droite.testid} onClick={droite.action}>
          {droite.icone && <Icone nom={droite.icone} />}
          {droite.libelle}
        </button>
      ) : (
        <span />
      )}
    </div>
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
