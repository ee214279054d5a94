// The encrypted backup dialog: the passphrase for an export or a restore. The
// passphrase lives only in this dialog's state, never in storage.
import { CadreDialogue } from '../../modules/CadreDialogue';
import './sauvegarde.css';

export type ModeSauvegarde = 'export' | 'import';

export interface EtatDialogueSauvegarde {
  mode: ModeSauvegarde;
  phrase: string;
  erreur: string;
  /** The chosen file's text, for a restore. */
  fichierTexte: string;
}

interface Props {
  etat: EtatDialogueSauvegarde;
  occupe: boolean;
  changerPhrase: (phrase: string) => void;
  annuler: () => void;
  confirmer: () => void;
}

export function DialogueSauvegarde({ etat, occupe, changerPhrase, annuler, confirmer }: Props) {
  const exporter = etat.mode === 'export';
  return (
    <CadreDialogue libelle="Sauvegarde chiffrée AES-256-GCM" testid="modal-sauvegarde" classe="korval-modal-sauvegarde" annuler={annuler}>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          if (!occupe) confirmer();
        }}
      >
        <h2>{exporter ? 'Exporter une sauvegarde chiffrée' : 'Restaurer une sauvegarde chiffrée'}</h2>
        <p>Chiffrement local AES-256-GCM (PBKDF2 600 000 itérations). Conservez soigneusement cette phrase secrète.</p>
        <label className="korval-champ" htmlFor="phrase-sec">
          <span>Phrase secrète *</span>
          <input
            id="phrase-sec"
            type="password"
            autoComplete="off"
            data-testid="input-phrase-sauvegarde"
            placeholder="6 caractères minimum"
            value={etat.phrase}
            onChange={(e) => changerPhrase(e.target.value)}
          />
        </label>
        {etat.erreur && (
          <p className="korval-erreur" role="alert">
            {etat.erreur}
          </p>
        )}
        <div className="korval-actions">
          <button type="button" className="korval-btn" onClick={annuler}>
            Annuler
          </button>
          <button type="submit" className="korval-btn primaire" data-testid="confirmer-sauvegarde" disabled={occupe} aria-busy={occupe}>
            {exporter ? 'Chiffrer et enregistrer' : 'Déchiffrer et restaurer'}
          </button>
        </div>
      </form>
    </CadreDialogue>
  );
}
