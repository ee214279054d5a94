// The encrypted backup dialog: the passphrase (twice for an export), then for a
// restore the summary of what it would replace.
import { CadreDialogue } from '../../composants/CadreDialogue';
import { ConfirmationRestauration } from './ConfirmationRestauration';
import type { EtatDialogueSauvegarde } from './useDialogueSauvegarde';
import './sauvegarde.css';

interface Props {
  etat: EtatDialogueSauvegarde;
  occupe: boolean;
  saisir: (changement: { phrase?: string; confirmation?: string }) => void;
  annuler: () => void;
  confirmer: () => void;
}

function ChampPhrase(props: { id: string; libelle: string; testid: string; valeur: string; changer: (valeur: string) => void }) {
  return (
    <label className="korval-champ" htmlFor={props.id}>
      <span>{props.libelle}</span>
      <input
        id={props.id}
        type="password"
        autoComplete="off"
        data-testid={props.testid}
        placeholder="6 caractères minimum"
        value={props.valeur}
        onChange={(e) => props.changer(e.target.value)}
      />
    </label>
  );
}

function libelleBouton(etat: EtatDialogueSauvegarde, occupe: boolean): string {
  if (etat.mode === 'export') return occupe ? 'Chiffrement en cours…' : 'Chiffrer et enregistrer';
  return occupe ? 'Déchiffrement en cours…' : 'Déchiffrer et restaurer';
}

export function DialogueSauvegarde({ etat, occupe, saisir, annuler, confirmer }: Props) {
  const exporter = etat.mode === 'export';
  const annulerHorsTravail = () => {
    if (!occupe) annuler();
  };
  return (
    // A new frame for the restore's summary, so that its safe button takes the focus.
    <CadreDialogue key={etat.preparee ? 'resume' : 'phrase'} libelle="Sauvegarde chiffrée AES-256-GCM" testid="modal-sauvegarde" classe="korval-modal-sauvegarde" annuler={annulerHorsTravail}>
      <form
        aria-busy={occupe}
        onSubmit={(e) => {
          e.preventDefault();
          confirmer();
        }}
      >
        <h2>{exporter ? 'Exporter une sauvegarde chiffrée' : 'Restaurer une sauvegarde chiffrée'}</h2>
        {etat.preparee ? (
          <ConfirmationRestauration plan={etat.preparee.plan} />
        ) : (
          <>
            <p>Chiffrement local AES-256-GCM (PBKDF2 600 000 itérations). Conservez soigneusement cette phrase secrète.</p>
            <ChampPhrase id="phrase-sec" libelle="Phrase secrète *" testid="input-phrase-sauvegarde" valeur={etat.phrase} changer={(phrase) => saisir({ phrase })} />
            {exporter && (
              <ChampPhrase
                id="phrase-sec-confirmation"
                libelle="Confirmez la phrase secrète *"
                testid="input-phrase-sauvegarde-confirmation"
                valeur={etat.confirmation}
                changer={(confirmation) => saisir({ confirmation })}
              />
            )}
          </>
        )}
        {etat.erreur && (
          <p className="korval-erreur" role="alert">
            {etat.erreur}
          </p>
        )}
        <div className="korval-actions">
          <button type="button" className="korval-btn" disabled={occupe} data-korval-bouton-sur={etat.preparee ? true : undefined} onClick={annuler}>
            Annuler
          </button>
          {etat.preparee ? (
            <button type="submit" className="korval-btn destructif" data-testid="confirmer-restauration" disabled={occupe} aria-busy={occupe}>
              {occupe ? 'Copie de sécurité puis restauration…' : 'Remplacer mes données'}
            </button>
          ) : (
            <button type="submit" className="korval-btn primaire" data-testid="confirmer-sauvegarde" disabled={occupe} aria-busy={occupe}>
              {libelleBouton(etat, occupe)}
            </button>
          )}
        </div>
      </form>
    </CadreDialogue>
  );
}
