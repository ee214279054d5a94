// The join screen of a collaborator's browser: an invitation code, then the
// sign-in (with the first-access block), or a direct sign-in.
import { Icone } from '../../composants/Icone';
import { NOM_APPLICATION } from '../../domaine/produit';
import { chiffres, type SaisieConnexion } from './saisie-connexion';
import type { Ouverture } from './useCollaborateur';
import { useRejoindre } from './useRejoindre';
import './wifi.css';

interface Props {
  invite: string;
  structureNom: string;
  message: string;
  ouvrir: (ouverture: Ouverture) => void;
}

export function EcranRejoindre({ invite, structureNom, message, ouvrir }: Props) {
  const r = useRejoindre(invite, ouvrir);
  const erreur = r.erreur || message;
  return (
    <section className="korval-carte korval-rejoindre" data-testid="ecran-rejoindre-equipe">
      <h2 className="korval-carte-titre">{r.onglet === 'invitation' ? "Rejoindre l'équipe" : 'Connexion collaborateur'}</h2>
      <p className="korval-discret">
        {NOM_APPLICATION} · {structureNom || "Réseau Wi-Fi local de l'équipe"}
      </p>
      <div className="korval-onglets" role="tablist">
        <button type="button" role="tab" aria-selected={r.onglet === 'invitation'} className={`korval-btn${r.onglet === 'invitation' ? ' primaire' : ''}`} data-testid="onglet-rejoindre-invite" onClick={() => r.changerOnglet('invitation')}>
          Code d'invitation (15 min)
        </button>
        <button type="button" role="tab" aria-selected={r.onglet === 'connexion'} className={`korval-btn${r.onglet === 'connexion' ? ' primaire' : ''}`} data-testid="onglet-connexion-directe" onClick={() => r.changerOnglet('connexion')}>
          Connexion directe
        </button>
      </div>
      {r.info && <p className="korval-info" data-testid="info-rejoindre">{r.info}</p>}
      {erreur && (
        <p className="korval-erreur" role="alert" data-testid="erreur-rejoindre">
          {erreur}
        </p>
      )}
      {r.onglet === 'invitation' ? <FormulaireCode r={r} /> : <FormulaireConnexion r={r} />}
    </section>
  );
}

type EtatRejoindre = ReturnType<typeof useRejoindre>;

function FormulaireCode({ r }: { r: EtatRejoindre }) {
  return (
    <form data-testid="form-rejoindre-code" onSubmit={(e) => { e.preventDefault(); void r.validerCode(); }}>
      <p>Saisissez le code d'invitation à 6 chiffres (valable 15 minutes) communiqué par le Propriétaire de l'appareil maître.</p>
      <label className="korval-champ">
        <span>Code d'invitation à 6 chiffres *</span>
        <input data-testid="wifi-input-code" autoFocus inputMode="numeric" maxLength={6} placeholder="000000" value={r.code} onChange={(e) => r.setCode(chiffres(e.target.value))} />
      </label>
      <button type="submit" className="korval-btn primaire korval-btn-large" data-testid="btn-verifier-invitation-wifi" disabled={r.occupe}>
        {r.occupe ? 'Vérification en cours...' : "Valider le code d'invitation"}
      </button>
    </form>
  );
}

function Champ({ r, cle, libelle, testid, pin = false, focus = false }: { r: EtatRejoindre; cle: keyof SaisieConnexion; libelle: string; testid: string; pin?: boolean; focus?: boolean }) {
  return (
    <label className="korval-champ">
      <span>{libelle}</span>
      <input
        data-testid={testid}
        autoFocus={focus}
        type={cle === 'identifiant' ? 'text' : 'password'}
        inputMode={pin ? 'numeric' : undefined}
        maxLength={pin ? 6 : undefined}
        placeholder={pin ? '••••••' : undefined}
        readOnly={cle === 'identifiant' && r.codeValide !== ''}
        value={r.saisie[cle]}
        onChange={(e) => r.changer(cle, pin ? chiffres(e.target.value) : e.target.value)}
      />
    </label>
  );
}

function FormulaireConnexion({ r }: { r: EtatRejoindre }) {
  const premier = r.indices?.premierAcces === true;
  const aMotDePasse = r.indices?.aMotDePasse ?? true;
  // The form opens on the first box left to fill: after a valid invitation the
  // identifier is already there, and without a password the PIN comes next.
  const identifiantRempli = r.codeValide !== '' && r.saisie.identifiant !== '';
  const premierChamp: keyof SaisieConnexion = !identifiantRempli ? 'identifiant' : aMotDePasse ? 'mdp' : 'pin';
  return (
    <form data-testid="form-connexion-collaborateur" onSubmit={(e) => { e.preventDefault(); void r.seConnecter(); }}>
      {r.nom && <p>Collaborateur : {r.nom}</p>}
      <Champ r={r} cle="identifiant" libelle="Identifiant collaborateur *" testid="wifi-login-identifiant" focus={premierChamp === 'identifiant'} />
      {aMotDePasse && (
        <Champ r={r} cle="mdp" libelle={premier ? 'Mot de passe initial (remis par le Propriétaire) *' : 'Mot de passe personnel *'} testid="wifi-login-mdp" focus={premierChamp === 'mdp'} />
      )}
      <Champ r={r} cle="pin" libelle={premier ? 'Code PIN initial à 6 chiffres *' : 'Code PIN personnel à 6 chiffres *'} testid="wifi-login-pin" pin focus={premierChamp === 'pin'} />
      {premier && (
        <fieldset className="korval-premier-acces" data-testid="bloc-personnalisation-premier-acces">
          <legend>Premier accès — Personnalisation obligatoire</legend>
          <Champ r={r} cle="nouveauMdp" libelle="Nouveau mot de passe personnel (6+ car.) *" testid="wifi-new-mdp" />
          <Champ r={r} cle="confirmationMdp" libelle="Confirmer le nouveau mot de passe *" testid="wifi-new-mdp-confirm" />
          <Champ r={r} cle="nouveauPin" libelle="Nouveau PIN (6 chiffres) *" testid="wifi-new-pin" pin />
          <Champ r={r} cle="confirmationPin" libelle="Confirmer le nouveau PIN *" testid="wifi-new-pin-confirm" pin />
        </fieldset>
      )}
      <button type="submit" className="korval-btn primaire korval-btn-large" data-testid="btn-connexion-collaborateur-wifi" disabled={r.occupe} aria-busy={r.occupe}>
        <Icone nom="cadenas" />
        {r.occupe ? 'Authentification sécurisée...' : premier ? "Enregistrer mes accès et ouvrir l'application" : "Se connecter à l'équipe"}
      </button>
    </form>
  );
}
