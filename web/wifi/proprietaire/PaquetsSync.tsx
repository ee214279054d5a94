// Export and import of synchronisation packages on the owner's panel. An
// import shows what it will do and waits for confirmation; a role that may not
// change records does not see it.
import { useState } from 'react';
import { Icone } from '../../composants/Icone';
import { CadreDialogue } from '../../composants/CadreDialogue';
import { textePlan, type ResumeImport } from '../plan-paquet';
import type { ImportPrepare } from './usePaquetsSync';
import type { WifiProprietaire } from './useWifiProprietaire';

export function PaquetsSync({ wifi, peutImporter }: { wifi: WifiProprietaire; peutImporter: boolean }) {
  const [enAttente, setEnAttente] = useState<ImportPrepare | null>(null);
  const choisir = async (fichier: File) => setEnAttente(await wifi.preparerImport(fichier));

  return (
    <div className="korval-actions korval-paquets-sync">
      <button type="button" className="korval-btn" data-testid="btn-exporter-paquet-sync" disabled={wifi.occupe} onClick={() => void wifi.exporterPaquet()}>
        <Icone nom="exporter" />
        Exporter paquet sync (.json)
      </button>
      {peutImporter && (
        <label className="korval-btn" data-testid="label-importer-paquet-sync">
          <Icone nom="importer" />
          Importer paquet sync (.json)
          <input
            type="file"
            accept="application/json,.json"
            hidden
            data-testid="input-importer-paquet-sync"
            disabled={wifi.occupe}
            onChange={(e) => {
              const fichier = e.target.files?.[0];
              e.target.value = '';
              if (fichier) void choisir(fichier);
            }}
          />
        </label>
      )}
      {enAttente && (
        <DialogueImportPaquet
          resume={enAttente.resume}
          annuler={() => {
            setEnAttente(null);
            wifi.setMessage("Import annulé : aucune fiche n'a été modifiée.");
          }}
          confirmer={() => {
            setEnAttente(null);
            void wifi.importerPaquet(enAttente);
          }}
        />
      )}
    </div>
  );
}

function DialogueImportPaquet({ resume, annuler, confirmer }: { resume: ResumeImport; annuler: () => void; confirmer: () => void }) {
  return (
    <CadreDialogue libelle="Importer un paquet de synchronisation" testid="dialogue-import-paquet" annuler={annuler}>
      <h2>Importer ce paquet de synchronisation ?</h2>
      <p>
        <strong>{textePlan(resume)}</strong>
      </p>
      <p className="korval-discret">
        Une fiche modifiée sur cet appareil après sa suppression ailleurs est conservée. Les conflits s'ouvrent ensuite pour que vous
        choisissiez la version à garder ; chaque changement est inscrit au journal d'audit.
      </p>
      <div className="korval-actions">
        <button type="button" className="korval-btn" data-testid="bouton-annuler-import-paquet" data-korval-bouton-sur onClick={annuler}>
          Annuler
        </button>
        <button type="button" className="korval-btn primaire" data-testid="bouton-confirmer-import-paquet" onClick={confirmer}>
          <Icone nom="importer" />
          Importer
        </button>
      </div>
    </CadreDialogue>
  );
}
