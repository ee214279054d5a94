// The list's CSV tools: "Importer CSV" (write right only) and "CSV" export of the
// displayed records with the list's period. `choisi` lets a surrounding drawer
// close when a tool is used.
import type { CsvModule } from './useCsvModule';
import type { DefinitionModule, Fiche } from '../domaine/types';

interface Props {
  module: DefinitionModule;
  affichees: readonly Fiche[];
  /** The line naming the list's period, or null. */
  periode: string | null;
  peutEcrire: boolean;
  csv: CsvModule;
  choisi?: () => void;
}

export function OutilsCsv({ module, affichees, periode, peutEcrire, csv, choisi }: Props) {
  const enCours = csv.import;
  return (
    <>
      {peutEcrire && (
        <label className={`korval-btn korval-btn-fichier${enCours ? ' korval-occupe' : ''}`} aria-busy={enCours !== null}>
          <input
            type="file"
            accept=".csv,text/csv"
            hidden
            disabled={enCours !== null}
            data-testid={`csv-import-${module.id}`}
            onChange={(e) => {
              const fichier = e.target.files?.[0];
              // Cleared at once, so that the same file can be chosen again.
              e.target.value = '';
              if (!fichier) return;
              choisi?.();
              void csv.importer(fichier);
            }}
          />
          {enCours ? `Import… ${enCours.faites} / ${enCours.total}` : 'Importer CSV'}
        </label>
      )}
      <button
        type="button"
        className="korval-btn"
        data-testid={`csv-export-${module.id}`}
        disabled={affichees.length === 0 || csv.exportEnCours}
        aria-busy={csv.exportEnCours}
        onClick={() => {
          choisi?.();
          void csv.exporter(affichees, periode);
        }}
      >
        CSV
      </button>
    </>
  );
}
