import { changerPays, type Structure } from './identite';
import { OptionsPays } from './OptionsPays';

interface Props {
  structure: Structure;
  modifier: (structure: Structure) => void;
  enregistrer: () => void;
}

/** The identity form: typing changes the identity in force at once; the button stores it. */
export function CarteIdentite({ structure, modifier, enregistrer }: Props) {
  const champ = (cle: keyof Structure) => ({
    value: String(structure[cle] ?? ''),
    onChange: (e: React.ChangeEvent<HTMLInputElement | HTMLTextAreaElement>) => modifier({ ...structure, [cle]: e.target.value }),
  });
  return (
    <form
      id="param-identite"
      className="korval-carte"
      onSubmit={(e) => {
        e.preventDefault();
        enregistrer();
      }}
    >
      <h3>Identité de votre entreprise et documents A4</h3>
      <div className="korval-grille-champs">
        <label className="korval-champ" htmlFor="st-org">
          <span>Entreprise *</span>
          <input id="st-org" data-testid="param-nom-org" {...champ('nomOrganisme')} />
        </label>
        <label className="korval-champ" htmlFor="st-pays">
          <span>Pays & devise</span>
          <select id="st-pays" value={structure.paysCode} onChange={(e) => modifier(changerPays(structure, e.target.value))}>
            <OptionsPays />
          </select>
        </label>
        <label className="korval-champ" htmlFor="st-ville">
          <span>Ville signature</span>
          <input id="st-ville" {...champ('villeSignature')} />
        </label>
        <label className="korval-champ" htmlFor="st-fct">
          <span>Fonction</span>
          <input id="st-fct" {...champ('signataireFonction')} />
        </label>
        <label className="korval-champ" htmlFor="st-nom">
          <span>Signataire</span>
          <input id="st-nom" {...champ('signataireNom')} />
        </label>
        <label className="korval-champ korval-champ-large" htmlFor="st-mentions">
          <span>Mentions en-tête A4</span>
          <textarea id="st-mentions" rows={3} {...champ('mentionsDroite')} />
        </label>
      </div>
      <div className="korval-actions">
        <button type="submit" className="korval-btn primaire" data-testid="btn-sauver-structure">
          Enregistrer l'identité
        </button>
      </div>
    </form>
  );
}
