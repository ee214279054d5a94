// CSV import of a module's list in two steps: the chosen file is read and
// planned against the module's records, then, once the user has chosen what to
// do with the lines that differ, written through the one save operation.
import { useCallback, useRef, useState } from 'react';
import { enregistrer_fiches_en_lot } from '../db/lot-fiches';
import { lirePlanCsv, MESSAGE_CSV_ILLISIBLE } from './csv-fichier';
import { messageImport, type PlanImport } from './csv-plan';
import type { DefinitionModule, Fiche } from '../domaine/types';

export interface ProgressionImport {
  faites: number;
  total: number;
}

export interface ImportCsv {
  /** Where a running import stands, or null. */
  import: ProgressionImport | null;
  /** The plan waiting for the user's choice, or null. */
  plan: PlanImport | null;
  importer: (fichier: File) => Promise<void>;
  /** Writes the new lines, and the different ones when `mettreAJour`. */
  confirmer: (mettreAJour: boolean) => Promise<void>;
  annuler: () => void;
}

export interface ContexteImport {
  module: DefinitionModule;
  identifiant: string;
  formation: boolean;
  /** The module's records of the current mode, which the file's lines are matched to. */
  existantes: readonly Fiche[];
  /** The organisation's currency, whose rules the amounts of the file are read by. */
  devise: string;
  afficherMessage: (message: string) => void;
  /** Reloads the list and tells the shell that data changed. */
  apresImport: () => Promise<void>;
}

export function useImportCsv({ module, identifiant, formation, existantes, devise, afficherMessage, apresImport }: ContexteImport): ImportCsv {
  const [progression, setProgression] = useState<ProgressionImport | null>(null);
  const [plan, setPlan] = useState<PlanImport | null>(null);
  // Set at once, before any render: a second choice while one runs is ignored.
  const enCours = useRef(false);

  const etape = useCallback(async (action: () => Promise<void>) => {
    if (enCours.current) return;
    enCours.current = true;
    setProgression({ faites: 0, total: 0 });
    try {
      await action();
    } finally {
      enCours.current = false;
      setProgression(null);
    }
  }, []);

  const importer = useCallback(
    (fichier: File) =>
      etape(async () => {
        const lu = await lirePlanCsv(module, fichier, existantes, devise);
        if (typeof lu === 'string') afficherMessage(lu);
        else setPlan(lu);
      }),
    [etape, module, existantes, devise, afficherMessage],
  );

  const confirmer = useCallback(
    (mettreAJour: boolean) =>
      etape(async () => {
        if (!plan) return;
        setPlan(null);
        const fiches = [...plan.nouvelles, ...(mettreAJour ? plan.differentes : [])];
        try {
          await enregistrer_fiches_en_lot(module.table, fiches, identifiant, formation, (faites, total) => setProgression({ faites, total }));
          afficherMessage(messageImport(plan, mettreAJour));
        } catch {
          // The groups saved before the failure stay: the list shows them.
          afficherMessage(MESSAGE_CSV_ILLISIBLE);
        }
        await apresImport();
      }),
    [etape, plan, module, identifiant, formation, afficherMessage, apresImport],
  );

  const annuler = useCallback(() => {
    setPlan(null);
    afficherMessage('Import CSV annulé : aucune fiche enregistrée.');
  }, [afficherMessage]);

  return { import: progression, plan, importer, confirmer, annuler };
}
