// The list's period filter: "Période : du … au …" on the module's main date,
// with quick choices and a way back to every date.
import { masquerDate } from '../domaine/dates';
import { CHOIX_PERIODE, erreurPeriode, periodeRapide, PERIODE_VIDE, type Periode } from '../domaine/periode';
import type { DefinitionModule } from '../domaine/types';
import './filtre-periode.css';

interface Props {
  module: DefinitionModule;
  /** The label of the date field the period applies to. */
  libelleDate: string;
  periode: Periode;
  changer: (periode: Periode) => void;
}

export function FiltrePeriode({ module, libelleDate, periode, changer }: Props) {
  const erreur = erreurPeriode(periode);
  const borne = (cote: keyof Periode, libelle: string, texte: string) => (
    <label className="korval-periode-borne">
      {texte}
      <input
        type="text"
        inputMode="numeric"
        maxLength={10}
        autoComplete="off"
        placeholder="JJ/MM/AAAA"
        data-testid={`periode-${cote}-${module.id}`}
        aria-label={`${libelle} (${libelleDate})`}
        aria-invalid={erreur ? true : undefined}
        value={periode[cote]}
        onChange={(e) => changer({ ...periode, [cote]: masquerDate(e.target.value) })}
      />
    </label>
  );
  return (
    <div className="korval-filtre-periode" role="group" aria-label={`Période sur ${libelleDate}`}>
      <span className="korval-periode-titre" title={`Sur le champ « ${libelleDate} »`}>
        Période :
      </span>
      {borne('du', 'Début de période', 'du')}
      {borne('au', 'Fin de période', 'au')}
      <div className="korval-periode-choix">
        {CHOIX_PERIODE.map(({ valeur, libelle }) => {
          const choisie = periodeRapide(valeur);
          const actif = choisie.du === periode.du && choisie.au === periode.au;
          return (
            <button key={valeur} type="button" className={`korval-btn korval-puce${actif ? ' actif' : ''}`} aria-pressed={actif} onClick={() => changer(choisie)}>
              {libelle}
            </button>
          );
        })}
        {(periode.du !== '' || periode.au !== '') && (
          <button type="button" className="korval-btn korval-puce" onClick={() => changer(PERIODE_VIDE)}>
            Toutes les dates
          </button>
        )}
      </div>
      {erreur && (
        <p className="korval-error korval-periode-erreur" role="alert">
          {erreur}
        </p>
      )}
    </div>
  );
}
