// A PIN box whose digits can be shown, so a typo is seen before it locks the owner out.
import { useState } from 'react';
import { chiffresPin } from './assistant';
import './champ-pin.css';

interface Props {
  testid: string;
  valeur: string;
  onChange: (pin: string) => void;
  invalide?: boolean;
}

export function ChampPinVisible({ testid, valeur, onChange, invalide = false }: Props) {
  const [visible, setVisible] = useState(false);
  return (
    <span className="korval-pin-saisie">
      <input
        data-testid={testid}
        type={visible ? 'text' : 'password'}
        inputMode="numeric"
        autoComplete="new-password"
        maxLength={6}
        aria-invalid={invalide || undefined}
        value={valeur}
        onChange={(e) => onChange(chiffresPin(e.target.value))}
      />
      <button
        type="button"
        className="korval-btn"
        data-testid={`${testid}-afficher`}
        aria-pressed={visible}
        aria-label={visible ? 'Masquer le code PIN' : 'Afficher le code PIN'}
        title={visible ? 'Masquer le code PIN' : 'Afficher le code PIN'}
        onClick={() => setVisible(!visible)}
      >
        {visible ? 'Masquer' : 'Afficher'}
      </button>
    </span>
  );
}
