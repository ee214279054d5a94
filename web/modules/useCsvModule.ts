// CSV export and import of a module's list: the displayed records out to a file,
// a chosen file's lines in as new records through the save operation.
import { useCallback, useRef, useState } from 'react';
import { enregistrer_fiches_en_lot } from '../db/lot-fiches';
import { texteEnBase64 } from '../documents/base64';
import { enregistrerFichier } from '../documents/enregistrer-fichier';
import { nomFichierCsv, texteCsv, TYPE_MIME_CSV } from './csv-ecriture';
import { lireFichesCsv, MESSAGE_CSV_ILLISIBLE } from './csv-fichier';
import type { DefinitionModule, Fiche } from './types';

export interface ProgressionImport {
  faites: number;
  total: number;
}

export interface CsvModule {
  exportEnCours: boolean;
  /** Where a running import stands, or null. */
  import: ProgressionImport | null;
  exporter: (affichees: readonly Fiche[]) => Promise<void>;
  importer: (fichier: File) => Promise<void>;
}

interface Contexte {
  module: DefinitionModule;
  identifiant: string;
  formation: boolean;
  afficherMessage: (message: string) => void;
  /** Reloads the list and tells the shell that data changed. */
  apresImport: () => Promise<void>;
}

export function useCsvModule({ module, identifiant, formation, afficherMessage, apresImport }: Contexte): CsvModule {
  const [exportEnCours, setExportEnCours] = useState(false);
  const [progression, setProgression] = useState<ProgressionImport | null>(null);
  // Set at once, before any render: a second choice while one runs is ignored.
  const importEnCours = useRef(false);

  const exporter = useCallback(
    async (affichees: readonly Fiche[]) => {
      setExportEnCours(true);
      try {
        const resultat = await enregistrerFichier(nomFichierCsv(module), TYPE_MIME_CSV, texteEnBase64(texteCsv(module, affichees)));
        afficherMessage(resultat.ok ? `${affichees.length} ligne(s) CSV exportée(s). ${resultat.message}` : resultat.message);
      } finally {
        setExportEnCours(false);
      }
    },
    [module, afficherMessage],
  );

  const importer = useCallback(
    async (fichier: File) => {
      if (importEnCours.current) return;
      importEnCours.current = true;
      setProgression({ faites: 0, total: 0 });
      try {
        const fiches = await lireFichesCsv(module, fichier);
        if (typeof fiches === 'string') {
          afficherMessage(fiches);
          return;
        }
        setProgression({ faites: 0, total: fiches.length });
        const enregistrees = await enregistrer_fiches_en_lot(module.table, fiches, identifiant, formation, (faites, total) =>
          setProgression({ faites, total }),
        );
        afficherMessage(`${enregistrees} ligne(s) importée(s) depuis le fichier CSV.`);
        await apresImport();
      } catch {
        // The groups saved before the failure stay: the list shows them.
        afficherMessage(MESSAGE_CSV_ILLISIBLE);
        await apresImport();
      } finally {
        importEnCours.current = false;
        setProgression(null);
      }
    },
    [module, identifiant, formation, afficherMessage, apresImport],
  );

  return { exportEnCours, import: progression, exporter, importer };
}
