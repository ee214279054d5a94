// "Créer un collaborateur & générer son invitation (15 min)": the PIN and the
// password stay in this form's memory only, masked, and are emptied on success.
import { Icone } from '../composants/Icone';
import { chiffresPin } from './assistant';
import { CHOIX_ROLES, type SaisieCollaborateur } from './collaborateurs';
import type { Role } from './droits';

interface Props {
  saisie: SaisieCollaborateur;
  changer: (changement: Partial<SaisieCollaborateur>) => void;
  nomWifi: string;
  changerNomWifi: (nom: string) => void;
  occupe: boolean;
  soumettre: () => void;
}

export function FormulaireCollaborateur({ saisie, changer, nomWifi, changerNomWifi, occupe, soumettre }: Props) {
  return (
    <form
      className="korval-carte"
      onSubmit={(e) => {
        e.preventDefault();
        soumettre();
      }}
    >
      <h3>Créer un collaborateur & générer son invitation (15 min)</h3>
      <div className="korval-grille-champs">
        <label className="korval-champ" htmlFor="collab-nom">
          <span>Nom complet *</span>
          <input id="collab-nom" data-testid="collab-nom" autoComplete="off" value={saisie.nomComplet} onChange={(e) => changer({ nomComplet: e.target.value })} />
        </label>
        <label className="korval-champ" htmlFor="collab-id">
          <span>Identifiant *</span>
          <input id="collab-id" data-testid="collab-id" autoComplete="off" value={saisie.identifiant} onChange={(e) => changer({ identifiant: e.target.value })} />
        </label>
        <label className="korval-champ" htmlFor="collab-mdp">
          <span>Mot de passe *</span>
          <input
            id="collab-mdp"
            data-testid="collab-mdp"
            type="password"
            autoComplete="new-password"
            placeholder="6 caractères min."
            value={saisie.motDePasse}
            onChange={(e) => changer({ motDePasse: e.target.value })}
          />
        </label>
        <label className="korval-champ" htmlFor="collab-pin">
          <span>PIN (6 chiffres) *</span>
          <input
            id="collab-pin"
            data-testid="collab-pin"
            type="password"
            inputMode="numeric"
            autoComplete="new-password"
            maxLength={6}
            value={saisie.pin}
            onChange={(e) => changer({ pin: chiffresPin(e.target.value) })}
          />
        </label>
        <label className="korval-champ" htmlFor="collab-role">
          <span>Rôle</span>
          <select id="collab-role" data-testid="collab-role" value={saisie.role} onChange={(e) => changer({ role: e.target.value as Role })}>
            {CHOIX_ROLES.map(([role, libelle]) => (
              <option key={role} value={role}>
                {libelle}
              </option>
            ))}
          </select>
        </label>
        <label className="korval-champ" htmlFor="collab-tel">
          <span>N° WhatsApp</span>
          <input id="collab-tel" type="tel" autoComplete="off" value={saisie.telephone} onChange={(e) => changer({ telephone: e.target.value })} />
        </label>
        <label className="korval-champ" htmlFor="collab-wifi">
          <span>Nom Wi-Fi</span>
          <input id="collab-wifi" autoComplete="off" value={nomWifi} onChange={(e) => changerNomWifi(e.target.value)} />
        </label>
      </div>
      <div className="korval-actions">
        <button type="submit" className="korval-btn primaire" data-testid="btn-creer-collab" disabled={occupe} aria-busy={occupe}>
          <Icone nom="ajouter" />
          {occupe ? 'Création sécurisée…' : 'Créer collaborateur & invitation 15 min'}
        </button>
      </div>
    </form>
  );
}
