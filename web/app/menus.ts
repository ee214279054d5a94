// The entries of the side bar and the drawers, as data.
import type { Droits } from '../security/droits';
import { ecranPermis, type Ecran } from './ecrans';

export const ICONE_ECRAN: Readonly<Record<Ecran, string>> = {
  accueil: 'accueil',
  module: 'document',
  suivi: 'suivi',
  parametres: 'parametres',
  equipe: 'equipe',
  journal: 'journal',
  formation: 'formation',
  aide: 'aide',
  apropos: 'info',
};

export interface EntreeEcran {
  ecran: Ecran;
  libelle: string;
  testid?: string;
}

/** The entries the user may open, in order. */
export function entreesPermises(
  entrees: readonly EntreeEcran[],
  droits: Droits,
  modeCollaborateur: boolean,
): EntreeEcran[] {
  return entrees.filter((entree) => ecranPermis(entree.ecran, droits, modeCollaborateur));
}

export const OUTILS_BARRE_LATERALE: readonly EntreeEcran[] = [
  { ecran: 'equipe', libelle: 'Équipe', testid: 'nav-equipe' },
  { ecran: 'journal', libelle: 'Audit', testid: 'nav-journal' },
  { ecran: 'formation', libelle: 'Formation', testid: 'nav-formation' },
  { ecran: 'aide', libelle: 'Aide', testid: 'nav-aide' },
  { ecran: 'apropos', libelle: 'À propos', testid: 'nav-apropos' },
];

export const OUTILS_TIROIR_MODULES: readonly EntreeEcran[] = [
  { ecran: 'parametres', libelle: 'Paramètres', testid: 'drawer-parametres' },
  { ecran: 'equipe', libelle: 'Équipe & Wi-Fi' },
  { ecran: 'journal', libelle: 'Journal SHA-256' },
  { ecran: 'formation', libelle: 'Formation' },
  { ecran: 'aide', libelle: 'Aide interactive' },
  { ecran: 'apropos', libelle: 'À propos' },
];

/** The rent ledger, after the five modules. */
export const ENTREE_SUIVI: EntreeEcran = { ecran: 'suivi', libelle: 'Suivi des loyers', testid: 'nav-suivi-loyers' };

export const OUTILS_TIROIR_PLUS: readonly EntreeEcran[] = [
  { ecran: 'accueil', libelle: 'Tableau de bord' },
  ENTREE_SUIVI,
  { ecran: 'parametres', libelle: 'Paramètres' },
  { ecran: 'equipe', libelle: 'Équipe & Wi-Fi' },
  { ecran: 'journal', libelle: 'Audit SHA-256' },
  { ecran: 'formation', libelle: 'Formation' },
  { ecran: 'aide', libelle: 'Aide' },
  { ecran: 'apropos', libelle: 'À propos' },
];
