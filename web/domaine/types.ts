// The shapes of the module catalogue: modules, fields, indicators and records.

export type TypeChamp =
  | 'texte'
  | 'date'
  | 'select'
  | 'statut'
  | 'entier'
  | 'montant'
  | 'calcule'
  | 'textarea';

/** A module record: one property per field key plus the seven metadata fields. */
export interface Fiche {
  id?: string;
  op_uuid?: string;
  version_enregistrement?: number;
  cree_le?: string;
  modifie_le?: string;
  est_exemple?: boolean;
  est_formation?: boolean;
  [cle: string]: unknown;
}

/** The metadata every record carries and that is never shown as a field. */
export const CHAMPS_METADONNEES = [
  'id',
  'op_uuid',
  'version_enregistrement',
  'cree_le',
  'modifie_le',
  'est_exemple',
  'est_formation',
] as const;

export interface DefinitionChamp {
  readonly cle: string;
  readonly libelle: string;
  readonly type: TypeChamp;
  readonly obligatoire?: boolean;
  /** Required only once an amount is received (a rent's payment date and mode): an unpaid record has neither. */
  readonly requisSiVerse?: boolean;
  readonly court?: boolean;
  /** Value proposed for a new record (and by CSV import for a missing column). */
  readonly auto?: () => string;
  readonly options?: readonly string[];
  readonly calcule?: (fiche: Fiche) => number;
}

export interface DefinitionIndicateur {
  readonly libelle: string;
  readonly estMontant?: boolean;
  readonly formule: (fiches: readonly Fiche[]) => number;
}

export interface DefinitionDocument {
  readonly id: string;
  readonly nom: string;
  readonly format: 'A4';
  readonly signable: true;
}

export type IdModule = 'module1' | 'module2' | 'module3' | 'module4' | 'module5';

export interface DefinitionModule {
  readonly id: IdModule;
  readonly nom: string;
  readonly nomCourt: string;
  readonly icone: string;
  readonly table: string;
  readonly objetCentral: string;
  readonly champs: readonly DefinitionChamp[];
  readonly colonnes: readonly [string, string, string, string, string, string];
  readonly triDefaut: { readonly colonne: string; readonly sens: 'asc' | 'desc' };
  /** The amounts first, then the two counts. */
  readonly indicateurs: readonly DefinitionIndicateur[];
  readonly documents: readonly [DefinitionDocument];
  readonly exemples: readonly [Fiche, Fiche, Fiche];
  /** The status a new record's amounts say, followed by the form until the user picks one. */
  readonly statutSelonMontants?: (fiche: Fiche) => string;
}
