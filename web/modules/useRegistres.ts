// The five registers as one set of records, for the screens that join them (the
// rent ledger, the dashboard's month): the owner's tables, or in a collaborator's
// browser the tables received from the owner. Reloaded when a Wi-Fi pull changes them.
import { useCallback, useEffect, useState } from 'react';
import { lire_fiches_module } from '../db/fiches';
import { MODULES } from '../domaine/catalogue';
import type { Fiche, IdModule } from '../domaine/types';
import { EVENEMENT_DONNEES_WIFI } from '../wifi/proprietaire/evenements';
import type { TablesRecues } from '../wifi/collaborateur/types';

export type Registres = Readonly<Record<IdModule, readonly Fiche[]>>;

const TABLES = new Set(MODULES.map((module) => module.table));

/** `recues`: in a collaborator's browser outside training, the owner's tables as received. */
export function useRegistres(formation: boolean, recues?: TablesRecues): { registres: Registres | null; erreur: string | null } {
  const [registres, setRegistres] = useState<Registres | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);

  const charger = useCallback(async () => {
    try {
      const listes = await Promise.all(
        MODULES.map(async (module) =>
          recues ? (recues[module.table] ?? []).filter((fiche) => fiche.est_formation !== true) : lire_fiches_module(module.table, formation),
        ),
      );
      setRegistres(Object.fromEntries(MODULES.map((module, rang) => [module.id, listes[rang]!])) as Registres);
      setErreur(null);
    } catch (e) {
      setErreur(`Impossible de lire les registres : ${e instanceof Error ? e.message : String(e)}`);
    }
  }, [formation, recues]);

  useEffect(() => {
    void charger();
  }, [charger]);

  useEffect(() => {
    const surDonnees = (e: Event) => {
      const tables = (e as CustomEvent<unknown>).detail;
      if (Array.isArray(tables) && tables.some((table) => TABLES.has(String(table)))) void charger();
    };
    window.addEventListener(EVENEMENT_DONNEES_WIFI, surDonnees);
    return () => window.removeEventListener(EVENEMENT_DONNEES_WIFI, surDonnees);
  }, [charger]);

  return { registres, erreur };
}
