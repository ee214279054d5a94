// CSV export and import of a module's list: the displayed records out to a file
// (with the period the list is narrowed to), a chosen file in through a plan
// the user confirms.
import { useCallback, useState } from 'react';
import { texteEnBase64 } from '../documents/base64';
import { enregistrerFichier } from '../documents/enregistrer-fichier';
import { nomFichierCsv, texteCsv, TYPE_MIME_CSV } from './csv-ecriture';
import type { Fiche } from '../domaine/types';
import { useImportCsv, type ContexteImport, type ImportCsv } from './useImportCsv';

export interface CsvModule extends ImportCsv {
  exportEnCours: boolean;
  /** `periode`: the line naming the list's period, or null. */
  exporter: (affichees: readonly Fiche[], periode: string | null) => Promise<void>;
}

export function useCsvModule(contexte: ContexteImport): CsvModule {
  const { module, afficherMessage } = contexte;
  const [exportEnCours, setExportEnCours] = useState(false);
  const importCsv = useImportCsv(contexte);

  const exporter = useCallback(
    async (affichees: readonly Fiche[], periode: string | null) => {
      setExportEnCours(true);
      try {
        const texte = texteCsv(module, affichees, periode);
        const resultat = await enregistrerFichier(nomFichierCsv(module), TYPE_MIME_CSV, texteEnBase64(texte));
        afficherMessage(resultat.ok ? `${affichees.length} ligne(s) CSV exportée(s). ${resultat.message}` : resultat.message);
      } finally {
        setExportEnCours(false);
      }
    },
    [module, afficherMessage],
  );

  return { ...importCsv, exportEnCours, exporter };
}
