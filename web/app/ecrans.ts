// The screens of the main area and what the shell draws around each.
import type { Droits } from '../security/droits';
import type { IdModule } from '../domaine/types';

export type Ecran = 'accueil' | 'module' | 'suivi' | 'parametres' | 'equipe' | 'journal' | 'formation' | 'aide' | 'apropos';

export interface DescriptionEcran {
  titreDefaut: string;
  barreContexte: boolean;
  barreBas: boolean;
  boutonAccueil: boolean;
}

export const ECRANS: Readonly<Record<Ecran, DescriptionEcran>> = {
  accueil: { titreDefaut: 'Tableau de bord', barreContexte: false, barreBas: true, boutonAccueil: false },
  module: { titreDefaut: 'Module métier', barreContexte: false, barreBas: true, boutonAccueil: true },
  suivi: { titreDefaut: 'Suivi des loyers', barreContexte: false, barreBas: true, boutonAccueil: true },
  parametres: { titreDefaut: 'Paramètres', barreContexte: true, barreBas: false, boutonAccueil: true },
  equipe: { titreDefaut: 'Équipe & Wi-Fi local', barreContexte: true, barreBas: false, boutonAccueil: true },
  journal: { titreDefaut: "Journal d'audit SHA-256", barreContexte: true, barreBas: false, boutonAccueil: true },
  formation: { titreDefaut: 'Formation hors ligne', barreContexte: true, barreBas: false, boutonAccueil: true },
  aide: { titreDefaut: 'Aide interactive', barreContexte: true, barreBas: false, boutonAccueil: true },
  apropos: { titreDefaut: 'À propos', barreContexte: true, barreBas: false, boutonAccueil: true },
};

export interface Emplacement {
  ecran: Ecran;
  moduleId?: IdModule;
}

/**
 * Whether the user may open a screen: the team, audit and settings screens need
 * their right, and none of the three is offered in a collaborator's browser.
 */
export function ecranPermis(ecran: Ecran, droits: Droits, modeCollaborateur: boolean): boolean {
  const protege = { equipe: droits.peutGererEquipe, journal: droits.peutVoirAudit, parametres: droits.peutGererParametres };
  if (!(ecran in protege)) return true;
  return !modeCollaborateur && protege[ecran as keyof typeof protege];
}
