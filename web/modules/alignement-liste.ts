// The list's alignment mode: the target cell, the scope of the bar's buttons,
// what each button changes and how a resolved setting is drawn on a cell.
import {
  alignementEffectif,
  LIGNE_EN_TETE,
  PADDING_CELLULE,
  reglerCellule,
  reglerColonne,
  reglerDensite,
  type AlignementH,
  type AlignementResolu,
  type AlignementV,
  type Densite,
  type PreferencesAlignement,
} from '../documents/alignement';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';

export type Portee = 'cellule' | 'colonne';

export interface CibleAlignement {
  ligneId: string;
  cle: string;
  enTete: boolean;
  libelle: string;
  /** 0 for a header, else the record's position in the list from 1. */
  numeroLigne: number;
}

/** What one button of the bar sets. */
export type MembreAlignement = { h: AlignementH } | { v: AlignementV } | { pad: Densite };

export const libelleColonne = (module: DefinitionModule, cle: string): string =>
  module.champs.find((champ) => champ.cle === cle)?.libelle ?? cle;

export const typeColonne = (module: DefinitionModule, cle: string): string =>
  module.champs.find((champ) => champ.cle === cle)?.type ?? '';

export const cibleEnTete = (module: DefinitionModule, cle: string): CibleAlignement => ({
  ligneId: LIGNE_EN_TETE,
  cle,
  enTete: true,
  libelle: libelleColonne(module, cle),
  numeroLigne: 0,
});

export const cibleCellule = (module: DefinitionModule, ligneId: string, rang: number, cle: string): CibleAlignement => ({
  ligneId,
  cle,
  enTete: false,
  libelle: libelleColonne(module, cle),
  numeroLigne: rang + 1,
});

/** The first column of the first listed record, when there is one. */
export function premiereCible(module: DefinitionModule, affichees: readonly Fiche[]): CibleAlignement | null {
  const premiere = affichees[0];
  return premiere ? cibleCellule(module, texteValeur(premiere.id), 0, module.colonnes[0]) : null;
}

export const porteeDeCible = (cible: CibleAlignement): Portee => (cible.enTete ? 'colonne' : 'cellule');

export function libelleCible(cible: CibleAlignement | null): string {
  if (!cible) return 'Cliquez sur une cellule du tableau';
  return cible.enTete ? `En-tête · ${cible.libelle}` : `Ligne ${cible.numeroLigne} · ${cible.libelle}`;
}

/** A button of the bar: without a target only the margins act, on the whole table. */
export function appliquerMembre(
  preferences: PreferencesAlignement,
  cible: CibleAlignement | null,
  portee: Portee,
  membre: MembreAlignement,
): PreferencesAlignement {
  if (!cible) return 'pad' in membre ? reglerDensite(preferences, membre.pad) : preferences;
  return portee === 'colonne'
    ? reglerColonne(preferences, cible.cle, membre)
    : reglerCellule(preferences, cible.ligneId, cible.cle, membre);
}

/** The setting the bar highlights: the target's, else left, middle and the table's density. */
export function reglageAffiche(
  module: DefinitionModule,
  preferences: PreferencesAlignement,
  cible: CibleAlignement | null,
): AlignementResolu {
  if (!cible) return { h: 'left', v: 'middle', pad: preferences.densiteGlobale };
  return alignementEffectif(preferences, cible.ligneId, cible.cle, typeColonne(module, cible.cle));
}

/** The attributes and inline style that draw a resolved setting on a cell. */
export function attributsAlignement(resolu: AlignementResolu) {
  return {
    'data-align-h': resolu.h,
    'data-align-v': resolu.v,
    'data-align-pad': resolu.pad,
    style: { textAlign: resolu.h, verticalAlign: resolu.v, padding: PADDING_CELLULE[resolu.pad] },
  } as const;
}
