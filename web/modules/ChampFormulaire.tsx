// One field of the record form, by type (date fields use ChampDate).
import { useState } from 'react';
import { decimalesDevise, formaterMontant, formaterSaisieNombre } from '../domaine/montants';
import { erreurNombre, lireSaisieNombre, reglesChamp, type ReglesNombre } from '../domaine/saisie-nombre';
import type { ChampAgence, ColonneMobile } from './agencement';
import { proprietesAgencement } from './agencement-dom';
import { ChampLien } from './ChampLien';
import { estCleTelephone, presentationChamp } from './presentation';
import type { DefinitionChamp } from '../domaine/types';
import { etatLien } from '../domaine/liens';
import { texteValeur } from '../domaine/valeurs-fiche';
import type { LienFormulaire } from './useLienFormulaire';

interface Props {
  champ: DefinitionChamp;
  valeur: unknown;
  erreur: string | undefined;
  devise: string;
  agence: ChampAgence;
  colonne: ColonneMobile;
  /** A warning shown under the field that does not block the save. */
  avertissement?: string | null;
  /** For the field that names another record: its combo box. */
  lien?: LienFormulaire | undefined;
  onChange: (valeur: unknown) => void;
}

export function ChampFormulaire({ champ, valeur, erreur, devise, agence, colonne, avertissement, lien, onChange }: Props) {
  const presentation = presentationChamp(champ, devise);
  const hint = (lien && etatLien(texteValeur(valeur), lien.code)) ?? presentation.hint;
  const id = `f-${champ.cle}`;
  // A number box shows, once left, why its value is refused (a refused entry keeps
  // the typed text); the last save's error stays while it is being typed in, or empty.
  const [enSaisie, setEnSaisie] = useState(false);
  const regles = reglesChamp(champ.type, devise);
  const vide = texteValeur(valeur).trim() === '';
  const message = !regles || enSaisie ? erreur : (erreurNombre(valeur, regles) ?? (vide ? erreur : undefined));
  const commun = {
    id,
    'data-testid': `champ-${champ.cle}`,
    'aria-describedby': message ? `hint-${champ.cle} erreur-${champ.cle}` : `hint-${champ.cle}`,
    'aria-invalid': message ? true : undefined,
  };
  return (
    <div className={`korval-field${champ.court ? ' court' : ''}`} {...proprietesAgencement(agence, colonne)}>
      <label htmlFor={id} title={presentation.tooltip}>
        {presentation.label}
        {champ.obligatoire && ' *'}
        <span className="korval-point-aide" title={presentation.hint} aria-hidden="true">
          ?
        </span>
      </label>
      {regles ? (
        <ChampNombre regles={regles} valeur={valeur} placeholder={presentation.placeholder} commun={commun} onChange={onChange} signalerSaisie={setEnSaisie} />
      ) : lien ? (
        <ChampLien
          cle={champ.cle}
          commun={commun}
          placeholder={presentation.placeholder}
          texte={texteValeur(valeur)}
          code={lien.code}
          options={lien.options}
          saisir={lien.saisir}
          choisir={lien.choisir}
        />
      ) : (
        <Controle champ={champ} valeur={valeur} devise={devise} placeholder={presentation.placeholder} commun={commun} onChange={onChange} />
      )}
      <small id={`hint-${champ.cle}`} className="korval-hint">
        {hint}
      </small>
      {avertissement && <Avertissement cle={champ.cle} texte={avertissement} />}
      {message && (
        <p id={`erreur-${champ.cle}`} className="korval-error" data-testid={`erreur-champ-${champ.cle}`}>
          {message}
        </p>
      )}
    </div>
  );
}

interface PropsControle {
  champ: DefinitionChamp;
  valeur: unknown;
  devise: string;
  placeholder: string;
  commun: Record<string, unknown>;
  onChange: (valeur: unknown) => void;
}

function Controle({ champ, valeur, devise, placeholder, commun, onChange }: PropsControle) {
  const texte = texteValeur(valeur);
  switch (champ.type) {
    case 'select':
    case 'statut':
      return (
        <select {...commun} value={texte} onChange={(e) => onChange(e.target.value)}>
          <option value="">Sélectionner...</option>
          {champ.options?.map((option) => (
            <option key={option} value={option}>
              {option}
            </option>
          ))}
        </select>
      );
    case 'textarea':
      return <textarea {...commun} rows={3} placeholder={placeholder} value={texte} onChange={(e) => onChange(e.target.value)} />;
    case 'calcule':
      // Read-only and recomputed: out of the Tab path between the fields one types in.
      return <input {...commun} className="korval-input-calcule" readOnly tabIndex={-1} value={typeof valeur === 'number' ? formaterMontant(valeur, devise) : texte} />;
    default: {
      const telephone = estCleTelephone(champ.cle);
      return (
        <input
          {...commun}
          type={telephone ? 'tel' : 'text'}
          inputMode={telephone ? 'tel' : undefined}
          placeholder={placeholder}
          value={texte}
          onChange={(e) => onChange(e.target.value)}
        />
      );
    }
  }
}

/**
 * An integer or amount box: grouped by three when left, the text as typed while
 * focused (so that a leading "-" can be typed). Every change stores the number
 * read, or the text itself when it cannot be read exactly: the form then shows
 * why and refuses to save, instead of storing a different amount.
 */
interface PropsNombre {
  regles: ReglesNombre;
  valeur: unknown;
  placeholder: string;
  commun: Record<string, unknown>;
  onChange: (valeur: unknown) => void;
  signalerSaisie: (enSaisie: boolean) => void;
}

function ChampNombre({ regles, valeur, placeholder, commun, onChange, signalerSaisie }: PropsNombre) {
  const [saisie, setSaisie] = useState<string | null>(null);
  const avecCentimes = regles.type === 'montant' && decimalesDevise(regles.devise) > 0;
  return (
    <input
      {...commun}
      type="text"
      inputMode={avecCentimes ? 'decimal' : 'numeric'}
      placeholder={placeholder}
      value={saisie ?? formaterSaisieNombre(valeur, false)}
      // The shown text becomes the edited text as it stands: changing the box's
      // value on focus would lose a selection made with it (select all, autofill).
      onFocus={(e) => {
        setSaisie(e.currentTarget.value);
        signalerSaisie(true);
      }}
      onBlur={() => {
        setSaisie(null);
        signalerSaisie(false);
      }}
      onChange={(e) => {
        setSaisie(e.target.value);
        const lecture = lireSaisieNombre(e.target.value, regles);
        onChange(lecture.ok ? lecture.valeur : e.target.value);
      }}
    />
  );
}

function Avertissement({ cle, texte }: { cle: string; texte: string }) {
  return (
    <p className="korval-avertissement" role="status" data-testid={`avertissement-${cle}`}>
      {texte}
    </p>
  );
}
