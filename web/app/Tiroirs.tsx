// The modules drawer (phones and tablets) and the phone's "Plus" drawer.
import { MODULES } from '../domaine/catalogue';
import type { DefinitionModule } from '../domaine/types';
import { useCoquille, type ContexteCoquille } from './contexte';
import { ENTREE_SUIVI, entreesPermises, ICONE_ECRAN, OUTILS_TIROIR_MODULES, OUTILS_TIROIR_PLUS, type EntreeEcran } from './menus';
import { Tiroir, type EntreeTiroir, type SectionTiroir } from './Tiroir';

function entreeModule(c: ContexteCoquille, module: DefinitionModule, libelle: string): EntreeTiroir {
  const { courant } = c.navigation.etat;
  return {
    libelle,
    icone: module.icone,
    action: () => c.navigation.ouvrirModule(module.id),
    actif: courant.ecran === 'module' && courant.moduleId === module.id,
  };
}

function entreesOutils(c: ContexteCoquille, entrees: readonly EntreeEcran[]): EntreeTiroir[] {
  return entreesPermises(entrees, c.droits, c.modeCollaborateur).map((entree) => ({
    libelle: entree.libelle,
    icone: ICONE_ECRAN[entree.ecran],
    testid: entree.testid,
    action: () => c.navigation.allerA(entree.ecran, entree.ecran === 'accueil'),
    actif: c.navigation.etat.courant.ecran === entree.ecran,
  }));
}

function entreesSession(c: ContexteCoquille, compact: boolean): EntreeTiroir[] {
  const sombre = c.apparence.theme === 'sombre';
  const verrou = c.modeCollaborateur ? 'Déconnexion Wi-Fi' : compact ? 'Verrouiller' : 'Verrouiller la session';
  return [
    {
      libelle: sombre ? 'Mode clair' : 'Mode sombre',
      icone: sombre ? 'mode-clair' : 'mode-sombre',
      testid: 'drawer-theme',
      action: () => {
        c.apparence.basculerTheme();
        c.navigation.fermerTiroirs();
      },
    },
    { libelle: verrou, icone: 'cadenas', action: c.verrouiller },
  ];
}

export function TiroirModules() {
  const c = useCoquille();
  const sections: SectionTiroir[] = [
    {
      titre: 'Navigation',
      entrees: [{ libelle: 'Tableau de bord', icone: 'accueil', action: () => c.navigation.allerA('accueil', true) }],
    },
    {
      titre: 'Modules métier',
      entrees: [...MODULES.map((module) => entreeModule(c, module, module.nom)), ...entreesOutils(c, [{ ...ENTREE_SUIVI, testid: 'drawer-suivi-loyers' }])],
    },
    { titre: 'Administration & Outils', entrees: entreesOutils(c, OUTILS_TIROIR_MODULES) },
    { titre: 'Session & Affichage', entrees: entreesSession(c, false) },
  ];
  return <Tiroir testid="drawer-modules" libelle="Menu principal" sections={sections} fermer={c.navigation.fermerTiroirs} />;
}

export function TiroirPlus() {
  const c = useCoquille();
  const sections: SectionTiroir[] = [
    { titre: 'Autres modules', entrees: MODULES.slice(3).map((module) => entreeModule(c, module, module.nomCourt)) },
    { titre: 'Administration & Outils', entrees: entreesOutils(c, OUTILS_TIROIR_PLUS) },
    { titre: 'Affichage & Session', entrees: entreesSession(c, true) },
  ];
  return <Tiroir testid="drawer-plus" libelle="Plus" sections={sections} fermer={c.navigation.fermerTiroirs} bas />;
}
