// The lock screen: any active account of the device opens its session with its PIN.
import { useLayoutEffect, useRef, useState } from 'react';
import { Icone } from '../composants/Icone';
import { NOM_APPLICATION } from '../domaine/produit';
import { chiffresPin } from './assistant';
import type { Compte } from './compte';
import { compteParIdentifiant, comptesActifs, controlerConnexion, identifiantInitial, pinCorrect, statutPin } from './connexion';
import { messageAttente, secondesRestantes } from './tentatives-pin';
import { useAttentePin } from './useAttentePin';

interface Props {
  comptes: Compte[];
  raisonVerrouillage: string;
  onConnecte: (compte: Compte) => void;
  /** The accounts as stored now: a suspension made elsewhere is refused at once. */
  relireComptes?: () => Promise<Compte[]>;
}

export function EcranConnexion({ comptes, raisonVerrouillage, onConnecte, relireComptes }: Props) {
  const actifs = comptesActifs(comptes);
  const [identifiant, setIdentifiant] = useState(() => identifiantInitial(comptes));
  const [pin, setPin] = useState('');
  const [erreur, setErreur] = useState<string | null>(null);
  const [verification, setVerification] = useState(false);
  const champPin = useRef<HTMLInputElement>(null);
  // Wrong PINs slow down the account named in the box, on this device.
  const attente = useAttentePin(compteParIdentifiant(comptes, identifiant)?.id);
  const enAttente = attente.restanteMs > 0;

  // Changing either field clears a shown error.
  const changerIdentifiant = (valeur: string) => {
    setIdentifiant(valeur);
    setErreur(null);
  };
  const changerPin = (valeur: string) => {
    setPin(chiffresPin(valeur));
    setErreur(null);
  };

  const soumettre = async (e: React.FormEvent) => {
    e.preventDefault();
    if (enAttente || verification) return;
    const actuels = relireComptes ? await relireComptes().catch(() => comptes) : comptes;
    const controle = controlerConnexion(actuels, identifiant, pin);
    if ('erreur' in controle) {
      setErreur(controle.erreur);
      return;
    }
    setVerification(true);
    const correct = await pinCorrect(controle.compte, pin);
    setVerification(false);
    if (!correct) {
      attente.echec(controle.compte.id);
      setErreur('Code PIN incorrect. Veuillez réessayer.');
      setPin('');
      champPin.current?.focus();
      return;
    }
    attente.succes(controle.compte.id);
    setErreur(null);
    onConnecte(controle.compte);
  };

  return (
    <form className="korval-carte korval-carte-accueil" data-testid="ecran-connexion" onSubmit={soumettre}>
      <TitreAjuste texte={NOM_APPLICATION} />
      <p className="korval-discret">{raisonVerrouillage || 'Session verrouillée — Déverrouillage local par PIN'}</p>
      <label className="korval-champ">
        <span>Compte *</span>
        {actifs.length > 1 ? (
          <select data-testid="login-identifiant" value={identifiant} onChange={(e) => changerIdentifiant(e.target.value)}>
            {actifs.map((compte) => (
              <option key={compte.id} value={compte.identifiant}>
                {compte.nom_complet} ({compte.identifiant})
              </option>
            ))}
          </select>
        ) : (
          <input data-testid="login-identifiant" autoComplete="username" value={identifiant} onChange={(e) => changerIdentifiant(e.target.value)} />
        )}
      </label>
      <label className="korval-champ">
        <span>Code PIN (6 chiffres) *</span>
        <input
          ref={champPin}
          data-testid="login-pin"
          // The PIN is what the screen asks for: typing starts there.
          autoFocus
          type="password"
          inputMode="numeric"
          autoComplete="current-password"
          maxLength={6}
          placeholder="••••••"
          value={pin}
          onChange={(e) => changerPin(e.target.value)}
        />
      </label>
      <div className="korval-points-pin" aria-hidden="true">
        {[0, 1, 2, 3, 4, 5].map((i) => (
          <span key={i} className={`korval-point-pin${i < pin.length ? ' plein' : ''}`} />
        ))}
      </div>
      <p className="korval-statut-pin">{statutPin(pin, verification)}</p>
      {(enAttente || erreur) && (
        <p className="korval-erreur" role="alert">
          {enAttente ? messageAttente(attente.restanteMs) : erreur}
        </p>
      )}
      <button type="submit" className="korval-btn primaire korval-btn-large" data-testid="bouton-deverrouiller" disabled={verification || enAttente}>
        <Icone nom="cadenas" />
        {verification ? 'Vérification...' : enAttente ? `Patientez ${secondesRestantes(attente.restanteMs)} s` : "Déverrouiller l'application"}
      </button>
    </form>
  );
}

/** A one-line title whose size is fitted between 14 and 20 px, again on every resize. */
function TitreAjuste({ texte }: { texte: string }) {
  const titre = useRef<HTMLHeadingElement>(null);
  useLayoutEffect(() => {
    const ajuster = () => {
      const element = titre.current;
      if (!element) return;
      let taille = 20;
      element.style.fontSize = `${taille}px`;
      while (taille > 14 && element.scrollWidth > element.clientWidth) {
        taille -= 0.5;
        element.style.fontSize = `${taille}px`;
      }
    };
    ajuster();
    window.addEventListener('resize', ajuster);
    return () => window.removeEventListener('resize', ajuster);
  }, []);
  return (
    <h2 ref={titre} className="korval-carte-titre korval-une-ligne">
      {texte}
    </h2>
  );
}
