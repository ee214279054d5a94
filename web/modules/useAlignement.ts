// The module screen's alignment state: the module's preferences, whether the
// alignment mode is on, its target and scope, and the props that draw and wire
// the list's cells.
import { useCallback, useEffect, useState, type CSSProperties, type HTMLAttributes, type MouseEvent } from 'react';
import { alignementEffectif, cleCellule, nombreReglages, PADDING_CELLULE, type PreferencesAlignement } from '../documents/alignement';
import { enregistrerPreferencesModule, preferencesModule, reinitialiserPreferencesModule } from '../documents/preferences-alignement';
import {
  appliquerMembre,
  attributsAlignement,
  cibleCellule,
  cibleEnTete,
  porteeDeCible,
  premiereCible,
  typeColonne,
  type CibleAlignement,
  type MembreAlignement,
  type Portee,
} from './alignement-liste';
import type { DefinitionModule, Fiche } from '../domaine/types';

/** Props spread on a list cell: handlers, class, style and its data attributes. */
export type ProprietesCellule = HTMLAttributes<HTMLTableCellElement> & { [attribut: `data-${string}`]: string };

export interface Alignement {
  preferences: PreferencesAlignement;
  actif: boolean;
  cible: CibleAlignement | null;
  portee: Portee;
  nombre: number;
  basculer: (affichees: readonly Fiche[]) => void;
  choisirPortee: (portee: Portee) => void;
  appliquer: (membre: MembreAlignement) => void;
  reinitialiser: () => void;
  /** Props of the table's frame: the mode's class and the density's padding variable. */
  cadre: { className: string; style: CSSProperties };
  /** Props of a column header: a click sorts, or targets the column in alignment mode. */
  entete: (cle: string, trier: () => void) => ProprietesCellule;
  /** Props of a body cell; `rang` is the record's position in the list from 0. */
  cellule: (ligneId: string, rang: number, cle: string, classe?: string) => ProprietesCellule;
}

export function useAlignement(module: DefinitionModule): Alignement {
  const [preferences, setPreferences] = useState(() => preferencesModule(module.id));
  const [actif, setActif] = useState(false);
  const [cible, setCible] = useState<CibleAlignement | null>(null);
  const [portee, setPortee] = useState<Portee>('cellule');

  useEffect(() => {
    setPreferences(preferencesModule(module.id));
    setCible(null);
  }, [module.id]);

  const cibler = useCallback((nouvelle: CibleAlignement) => {
    setCible(nouvelle);
    setPortee(porteeDeCible(nouvelle));
  }, []);

  const basculer = (affichees: readonly Fiche[]) => {
    const premiere = !actif && !cible ? premiereCible(module, affichees) : null;
    if (premiere) cibler(premiere);
    setActif(!actif);
  };

  // Common to headers and body cells: resolved drawing, target outline, double click.
  const commun = (celle: CibleAlignement, classe?: string): ProprietesCellule => {
    const estCible = cible?.ligneId === celle.ligneId && cible.cle === celle.cle;
    const resolu = alignementEffectif(preferences, celle.ligneId, celle.cle, typeColonne(module, celle.cle));
    return {
      ...attributsAlignement(resolu),
      className: [classe, estCible && 'korval-cible-alignement'].filter(Boolean).join(' ') || undefined,
      'data-cell-key': cleCellule(celle.ligneId, celle.cle),
      onDoubleClick: () => {
        cibler(celle);
        setActif(true);
      },
    };
  };

  const entete = (cle: string, trier: () => void): ProprietesCellule => {
    const celle = cibleEnTete(module, cle);
    return {
      ...commun(celle),
      'data-col-key': cle,
      title: actif ? 'Cliquer pour aligner cette colonne' : 'Cliquer pour trier (double-clic pour aligner)',
      onClick: (e: MouseEvent) => {
        if (actif) cibler(celle);
        // The second click of a double click belongs to the double click, not to the sort.
        else if (e.detail < 2) trier();
      },
    };
  };

  const cellule = (ligneId: string, rang: number, cle: string, classe?: string): ProprietesCellule => {
    const celle = cibleCellule(module, ligneId, rang, cle);
    const proprietes = commun(celle, classe);
    if (actif) proprietes.onClick = () => cibler(celle);
    return proprietes;
  };

  return {
    preferences,
    actif,
    cible,
    portee,
    nombre: nombreReglages(preferences),
    basculer,
    choisirPortee: setPortee,
    appliquer: (membre) =>
      setPreferences(enregistrerPreferencesModule(module.id, appliquerMembre(preferences, cible, portee, membre))),
    reinitialiser: () => setPreferences(reinitialiserPreferencesModule(module.id)),
    cadre: {
      className: actif ? 'korval-table-cadre korval-mode-alignement' : 'korval-table-cadre',
      style: { '--korval-table-padding': PADDING_CELLULE[preferences.densiteGlobale] } as CSSProperties,
    },
    entete,
    cellule,
  };
}
