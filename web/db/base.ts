// The one IndexedDB database of the interface, its tables derived from the module
// catalogue. Screens never reach Dexie directly: they call the operations of this folder.
import Dexie, { type Table } from 'dexie';
import { estTableModule, MODULES } from '../domaine/catalogue';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { lireEnMemoire, suiviEcritures } from './memoire-tables';
import { suiviChangements } from './suivi-changements';

export const IDENTIFIANT_PAQUET = 'com.korval.domaris';
export const NOM_BASE = 'korval_' + IDENTIFIANT_PAQUET.replace(/[^A-Za-z0-9]/g, '_');

export interface CleValeur {
  cle: string;
  valeur: unknown;
}

export interface EntreeJournal {
  id: string;
  horodatage: string;
  utilisateur: string;
  action: string;
  cible: string;
  details: string;
  hash_precedent: string;
  hash_courant: string;
  /** Append order: entries written within one millisecond share a time stamp. */
  ordre: number;
}

/** id, the three metadata indexes, then the first four list columns, without blanks or repeats. */
export function clesIndexModule(module: DefinitionModule): string[] {
  const cles = ['id', 'cree_le', 'est_exemple', 'est_formation', ...module.colonnes.slice(0, 4)];
  return [...new Set(cles.filter((cle) => cle !== ''))];
}

export function schemaBase(): Record<string, string> {
  return {
    comptes: 'id, identifiant, role, actif',
    parametres: 'cle',
    journal: 'id, horodatage, action, cible, ordre',
    meta: 'cle',
    formation: 'id, apprenant_id, module_id, etat',
    ...Object.fromEntries(MODULES.map((module) => [module.table, clesIndexModule(module).join(', ')])),
  };
}

export class BaseKorval extends Dexie {
  comptes!: Table<Record<string, unknown>, string>;
  parametres!: Table<CleValeur, string>;
  journal!: Table<EntreeJournal, string>;
  meta!: Table<CleValeur, string>;
  formation!: Table<Record<string, unknown>, string>;

  constructor() {
    super(NOM_BASE);
    this.version(1).stores(schemaBase());
    this.use(suiviEcritures);
    this.use(suiviChangements);
  }

  /** Every record of a module table (kept in memory until the table is written to). */
  lireTableModule(nom: string): Promise<readonly Fiche[]> {
    const table = this.tableModule(nom);
    return lireEnMemoire(nom, () => table.toArray());
  }

  /**
   * A module table by name. Any other name is refused, so that outside input
   * (a Wi-Fi mutation, a package) can never write accounts, journal or settings
   * through the record operations.
   */
  tableModule(nom: string): Table<Fiche, string> {
    if (!estTableModule(nom)) throw new Error(`Table de module inconnue : ${String(nom)}`);
    return this.table(nom);
  }

  tablesModules(): Table<Fiche, string>[] {
    return MODULES.map((module) => this.tableModule(module.table));
  }
}

export const db = new BaseKorval();

export const maintenantIso = () => new Date().toISOString();
export { nouvelUuid } from '../security/uuid';
