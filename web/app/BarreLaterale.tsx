import { MODULES } from '../domaine/catalogue';
import { useCoquille } from './contexte';
import { Icone } from '../composants/Icone';
import { ENTREE_SUIVI, entreesPermises, ICONE_ECRAN, OUTILS_BARRE_LATERALE, type EntreeEcran } from './menus';

const classe = (actif: boolean) => `korval-nav-entree${actif ? ' actif' : ''}`;

export function BarreLaterale() {
  const { droits, modeCollaborateur, disposition, navigation } = useCoquille();
  const { courant } = navigation.etat;
  const bureau = disposition.disposition === 'bureau';
  return (
    <nav className="korval-barre-laterale" aria-label="Navigation principale">
      <button type="button" className={classe(courant.ecran === 'accueil')} data-testid="nav-accueil" onClick={() => navigation.allerA('accueil')}>
        <Icone nom="accueil" />
        <span>Accueil</span>
      </button>
      {MODULES.map((module) => (
        <button
          key={module.id}
          type="button"
          className={classe(courant.ecran === 'module' && courant.moduleId === module.id)}
          data-testid={`nav-${module.id}`}
          title={module.nom}
          onClick={() => navigation.ouvrirModule(module.id)}
        >
          <Icone nom={module.icone} />
          <span>{bureau ? module.nom : module.nomCourt}</span>
        </button>
      ))}
      <EntreeEcranBarre entree={ENTREE_SUIVI} />
      <hr className="korval-separateur" />
      {entreesPermises(OUTILS_BARRE_LATERALE, droits, modeCollaborateur).map((entree) => (
        <EntreeEcranBarre key={entree.ecran} entree={entree} />
      ))}
    </nav>
  );
}

function EntreeEcranBarre({ entree }: { entree: EntreeEcran }) {
  const { navigation } = useCoquille();
  return (
    <button
      type="button"
      className={classe(navigation.etat.courant.ecran === entree.ecran)}
      data-testid={entree.testid}
      onClick={() => navigation.allerA(entree.ecran)}
    >
      <Icone nom={ICONE_ECRAN[entree.ecran]} />
      <span>{entree.libelle}</span>
    </button>
  );
}
