// The synchronisation conflict dialog, over any screen, on the owner's device
// (package conflicts) and in a collaborator's browser (Wi-Fi conflicts).
import { useState } from 'react';
import { CadreDialogue } from '../composants/CadreDialogue';
import type { Conflit } from './collaborateur/types';
import { lignesConflit, moduleDeTable, versionDe } from './lignes-conflit';
import './collaborateur/wifi.css';

interface Props {
  conflits: readonly Conflit[];
  /** Applies a choice; resolves with a message when it could not be applied. */
  resoudre: (conflit: Conflit, garder: 'local' | 'distant') => Promise<string | null>;
  reporter: () => void;
  /** The currency amounts are shown in. */
  devise: string;
}

export function DialogueConflits({ conflits, resoudre, reporter, devise }: Props) {
  const [occupe, setOccupe] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  const conflit = conflits[0];
  if (!conflit) return null;
  const n = conflits.length;
  const choisir = async (garder: 'local' | 'distant') => {
    setOccupe(true);
    setErreur(null);
    try {
      setErreur(await resoudre(conflit, garder));
    } finally {
      setOccupe(false);
    }
  };
  return (
    <CadreDialogue libelle="Résolution de conflit de synchronisation" testid="modal-conflits-sync" classe="korval-conflits" annuler={reporter}>
      <h2>
        Conflit de synchronisation ({n} restant{n > 1 ? 's' : ''})
      </h2>
      <p className="korval-discret">
        Module : {moduleDeTable(conflit.table)?.nom ?? conflit.table} · Fiche {conflit.id.slice(0, 12)} ·{' '}
        <span className="korval-badge korval-statut orange">{conflit.source === 'wifi' ? 'Conflit Wi-Fi (HTTP 409)' : 'Conflit paquet local (.json)'}</span>{' '}
        <button type="button" className="korval-btn" onClick={reporter}>
          Reporter
        </button>
      </p>
      <p>
        Cette fiche a été modifiée en parallèle sur deux appareils. Comparez les champs ci-dessous et choisissez la version à
        conserver : aucune donnée n'est écrasée silencieusement.
      </p>
      <div className="korval-conflits-defilement">
        <table className="korval-conflits-table">
          <thead>
            <tr>
              <th>Champ</th>
              <th>Ma version locale (v{versionDe(conflit.local)})</th>
              <th>Version distante / Maître (v{versionDe(conflit.distant)})</th>
            </tr>
          </thead>
          <tbody>
            {lignesConflit(conflit.table, conflit.local, conflit.distant, devise).map((ligne) => (
              <tr key={ligne.cle} className={ligne.differe ? 'differe' : undefined}>
                <td>{ligne.libelle}</td>
                <td>{ligne.local}</td>
                <td>{ligne.distant}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {erreur && (
        <p className="korval-erreur" role="alert">
          {erreur}
        </p>
      )}
      <div className="korval-actions">
        <button type="button" className="korval-btn" data-testid="conflit-prendre-distant" disabled={occupe} onClick={() => void choisir('distant')}>
          Prendre la version distante
        </button>
        <button type="button" className="korval-btn primaire" data-testid="conflit-garder-local" disabled={occupe} onClick={() => void choisir('local')}>
          Garder ma version locale
        </button>
      </div>
    </CadreDialogue>
  );
}
