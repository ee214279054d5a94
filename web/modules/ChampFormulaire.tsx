// One field of the record form, by type (date fields use ChampDate).
import { useState } from 'react';
import { formaterMontant, formaterSaisieNombre, lireSaisieNombre } from '../documents/montants';
import { avertissementCentimes } from './avertissements';
import type { ChampAgence, ColonneMobile } from './agencement';
import { proprietesAgencement } from './agencement-dom';
import { estCleTelephone, presentationChamp } from './presentation';
import type { DefinitionChamp } from './types';
import { texteValeur } from './valeurs-fiche';

interface Props {
  champ: DefinitionChamp;
  valeur: unknown;
  erreur: string | undefined;
  devise: string;
  agence: ChampAgence;
  colonne: ColonneMobile;
  /** A warning shown under the field that does not block the save. */
  avertissement?: string | null;
  onChange: (valeur: unknown) => void;
}

export function ChampFormulaire({ champ, valeur, erreur, devise, agence, colonne, avertissement, onChange }: Props) {
  const presentation = presentationChamp(champ, devise);
  const id = `f-${champ.cle}`;
  const commun = {
    id,
    'data-testid': `champ-${champ.cle}`,
    'aria-describedby': `hint-${champ.cle}`,
    'aria-invalid': erreur ? true : undefined,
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
      <Controle champ={champ} valeur={valeur} devise={devise} placeholder={presentation.placeholder} commun={commun} onChange={onChange} />
      <small id={`hint-${champ.cle}`} className="korval-hint">
        {presentation.hint}
      </small>
      {avertissement && <Avertissement cle={champ.cle} texte={avertissement} />}
      {erreur && <p className="korval-error">{erreur}</p>}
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
    case 'entier':
    case 'montant':
      return (
        <ChampNombre cle={champ.cle} valeur={valeur} devise={champ.type === 'montant' ? devise : null} placeholder={placeholder} commun={commun} onChange={onChange} />
      );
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
 * focused (so that a leading "-" can be typed); every change stores the parsed number.
 */
type PropsNombre = Omit<PropsControle, 'champ' | 'devise'> & { cle: string; devise: string | null };

function ChampNombre({ cle, valeur, devise, placeholder, commun, onChange }: PropsNombre) {
  const [saisie, setSaisie] = useState<string | null>(null);
  // Kept after the box is left, whose grouped display then shows how the text was read.
  const [centimes, setCentimes] = useState<string | null>(null);
  return (
    <>
    <input
      {...commun}
      type="text"
      inputMode="numeric"
      placeholder={placeholder}
      value={saisie ?? formaterSaisieNombre(valeur, false)}
      // The shown text becomes the edited text as it stands: changing the box's
      // value on focus would lose a selection made with it (select all, autofill).
      onFocus={(e) => setSaisie(e.currentTarget.value)}
      onBlur={() => setSaisie(null)}
      onChange={(e) => {
        setSaisie(e.target.value);
        if (devise !== null) setCentimes(avertissementCentimes(e.target.value, devise));
        onChange(lireSaisieNombre(e.target.value));
      }}
    />
    {centimes && <Avertissement cle={cle} texte={centimes} />}
    </>
  );
}

function Avertissement({ cle, texte }: { cle: string; texte: string }) {
  return (
    <p className="korval-avertissement" role="status" data-testid={`avertissement-${cle}`}>
      {texte}
    </p>
  );
}
