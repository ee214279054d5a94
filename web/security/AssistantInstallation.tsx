// The set-up assistant: the owner's account and the organisation identity, in
// two steps, with a draft that survives a closed window (the PIN never stored).
import { useEffect, useState } from 'react';
import { OptionsPays } from '../documents/OptionsPays';
import { NOM_APPLICATION } from '../domaine/produit';
import { ChampPinVisible } from './ChampPinVisible';
import {
  BROUILLON_INITIAL,
  CLE_BROUILLON_ASSISTANT,
  erreurAssistant,
  lireBrouillon,
  type BrouillonAssistant,
  type ErreurAssistant,
} from './assistant';

function lireBrouillonStocke(): BrouillonAssistant {
  try {
    return lireBrouillon(localStorage.getItem(CLE_BROUILLON_ASSISTANT));
  } catch {
    return { ...BROUILLON_INITIAL };
  }
}

function stocker(action: (stockage: Storage) => void): void {
  try {
    action(localStorage);
  } catch {
    // The draft is a convenience: losing it never blocks the set-up.
  }
}

export function AssistantInstallation({ onTerminer }: { onTerminer: (brouillon: BrouillonAssistant, pin: string) => Promise<void> }) {
  const [brouillon, setBrouillon] = useState(lireBrouillonStocke);
  const [pin, setPin] = useState('');
  // `champ`: the step-1 field the error is about; none for a failed creation.
  const [erreur, setErreur] = useState<Partial<ErreurAssistant> | null>(null);
  const [occupe, setOccupe] = useState(false);

  useEffect(() => stocker((s) => s.setItem(CLE_BROUILLON_ASSISTANT, JSON.stringify(brouillon))), [brouillon]);
  // The field in error takes the focus, once its step is on screen.
  useEffect(() => {
    if (erreur?.champ) document.querySelector<HTMLElement>(`[data-testid="champ-${erreur.champ}"]`)?.focus();
  }, [erreur]);

  // A field's error goes as soon as that field changes.
  const oublierErreurDe = (cle: string) => setErreur((avant) => (avant?.champ === cle ? null : avant));
  const champ = (cle: Exclude<keyof BrouillonAssistant, 'etape'>) => ({
    value: brouillon[cle],
    'aria-invalid': erreur?.champ === cle ? true : undefined,
    onChange: (e: React.ChangeEvent<HTMLInputElement | HTMLSelectElement>) => {
      setBrouillon({ ...brouillon, [cle]: e.target.value });
      oublierErreurDe(cle);
    },
  });
  const changerPin = (valeur: string) => {
    setPin(valeur);
    oublierErreurDe('pin');
  };

  const soumettre = async (e: React.FormEvent) => {
    e.preventDefault();
    const probleme = erreurAssistant(brouillon.identifiant, pin);
    setErreur(probleme);
    if (probleme) {
      // Both checked fields are on step 1: the error shows beside them.
      if (brouillon.etape !== 1) setBrouillon({ ...brouillon, etape: 1 });
      return;
    }
    setOccupe(true);
    try {
      await onTerminer(brouillon, pin);
      stocker((s) => s.removeItem(CLE_BROUILLON_ASSISTANT));
    } catch (echec) {
      setErreur({ message: `Création du compte impossible : ${echec instanceof Error ? echec.message : String(echec)}` });
      setOccupe(false);
    }
  };

  return (
    <form className="korval-carte korval-carte-accueil" onSubmit={soumettre} data-testid="assistant-installation">
      <h2 className="korval-carte-titre">{NOM_APPLICATION}</h2>
      <p className="korval-discret">Initialisation de l'appareil maître</p>
      {brouillon.etape === 1 ? (
        <div className="korval-grille-champs">
          <label className="korval-champ">
            <span>Identifiant du Propriétaire *</span>
            <input data-testid="champ-identifiant" autoComplete="username" {...champ('identifiant')} />
          </label>
          <label className="korval-champ">
            <span>Code PIN personnel (6 chiffres) *</span>
            <ChampPinVisible testid="champ-pin" valeur={pin} onChange={changerPin} invalide={erreur?.champ === 'pin'} />
          </label>
          <label className="korval-champ">
            <span>Pays et devise (CFA / RDC hors ligne) *</span>
            <select data-testid="champ-pays" {...champ('paysCode')}>
              <OptionsPays />
            </select>
          </label>
        </div>
      ) : (
        <div className="korval-formulaire-agence">
          <div className="korval-rangee">
            <label className="korval-champ" data-profil="etendu" style={{ flexBasis: '65%' }}>
              <span>Nom de votre structure</span>
              <input {...champ('nomOrganisme')} />
            </label>
            <label className="korval-champ court" data-profil="modere" style={{ flexBasis: '35%' }}>
              <span>Ville de signature</span>
              <input {...champ('villeSignature')} />
            </label>
          </div>
          <div className="korval-rangee">
            <label className="korval-champ" data-profil="etendu" style={{ flexBasis: '60%' }}>
              <span>Nom complet du signataire</span>
              <input {...champ('signataireNom')} />
            </label>
            <label className="korval-champ court" data-profil="genereux" style={{ flexBasis: '40%' }}>
              <span>Fonction du signataire</span>
              <input {...champ('signataireFonction')} />
            </label>
          </div>
        </div>
      )}
      {erreur && (
        <p className="korval-erreur" role="alert">
          {erreur.message}
        </p>
      )}
      <div className="korval-actions">
        {brouillon.etape === 1 ? (
          <button type="button" className="korval-btn" onClick={() => setBrouillon({ ...brouillon, etape: 2 })}>
            Configurer ma structure
          </button>
        ) : (
          <button type="button" className="korval-btn" onClick={() => setBrouillon({ ...brouillon, etape: 1 })}>
            Précédent
          </button>
        )}
        <button type="submit" className="korval-btn primaire" data-testid="bouton-creer-proprietaire" disabled={occupe}>
          Créer le compte et démarrer
        </button>
      </div>
    </form>
  );
}
