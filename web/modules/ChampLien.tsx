// A text box that names another record, as a combo box: typing filters the
// records it may link to, the arrow keys move through them, Enter or a press
// chooses one. The text stays free: a text that names no record leaves the record
// unlinked. Follows the ARIA combobox pattern with a listbox popup.
import { useEffect, useState, type KeyboardEvent } from 'react';
import { filtrerOptions, type OptionLien } from '../domaine/liens';
import './champ-lien.css';

interface Props {
  cle: string;
  /** id, test id, description and validity of the box, as the other fields have them. */
  commun: Record<string, unknown>;
  placeholder: string;
  texte: string;
  /** The code of the linked record, empty when unlinked. */
  code: string;
  options: readonly OptionLien[];
  saisir: (texte: string) => void;
  choisir: (option: OptionLien) => void;
}

export function ChampLien({ cle, commun, placeholder, texte, code, options, saisir, choisir }: Props) {
  const [ouvert, setOuvert] = useState(false);
  const [actif, setActif] = useState(-1);
  // Until something is typed, the list shows every record: a linked text would hide the others.
  const [filtre, setFiltre] = useState<string | null>(null);
  const affichees = filtrerOptions(options, filtre ?? '');
  const deplie = ouvert && affichees.length > 0;
  const idListe = `liste-${cle}`;
  const idOption = (rang: number) => `option-${cle}-${rang}`;

  useEffect(() => {
    if (deplie && actif >= 0) document.getElementById(idOption(actif))?.scrollIntoView?.({ block: 'nearest' });
  }, [deplie, actif]);

  const ouvrir = () => {
    setOuvert(true);
    setActif(Math.max(0, affichees.findIndex((option) => option.code === code)));
  };
  const fermer = () => {
    setOuvert(false);
    setActif(-1);
  };
  const prendre = (option: OptionLien) => {
    choisir(option);
    setFiltre(null);
    fermer();
  };

  const surTouche = (e: KeyboardEvent<HTMLInputElement>) => {
    const n = affichees.length;
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      if (e.altKey) return e.key === 'ArrowDown' ? ouvrir() : fermer();
      if (!deplie) return ouvrir();
      setActif((rang) => (e.key === 'ArrowDown' ? (rang + 1) % n : (rang - 1 + n) % n));
    } else if (e.key === 'Enter' && deplie && actif >= 0 && actif < n) {
      e.preventDefault();
      prendre(affichees[actif]!);
    } else if (e.key === 'Escape' && deplie) {
      // Closes the list only: the form's own Escape (back) waits for the next press.
      e.preventDefault();
      fermer();
    }
  };

  return (
    <div className="korval-combo">
      <input
        {...commun}
        type="text"
        role="combobox"
        aria-autocomplete="list"
        aria-expanded={deplie}
        aria-controls={idListe}
        aria-activedescendant={deplie && actif >= 0 ? idOption(actif) : undefined}
        autoComplete="off"
        placeholder={placeholder}
        value={texte}
        onChange={(e) => {
          saisir(e.target.value);
          setFiltre(e.target.value);
          setOuvert(true);
          setActif(0);
        }}
        onKeyDown={surTouche}
        onClick={() => (deplie ? fermer() : ouvrir())}
        onFocus={() => setFiltre(null)}
        onBlur={fermer}
      />
      {/* The box keeps the focus: a press on an option or on the scroll bar does not blur it. */}
      <ul id={idListe} role="listbox" aria-label="Fiches proposées" className="korval-combo-liste" hidden={!deplie} onMouseDown={(e) => e.preventDefault()}>
        {affichees.map((option, rang) => (
          <li
            key={`${option.code}-${rang}`}
            id={idOption(rang)}
            role="option"
            aria-selected={rang === actif}
            className={`korval-combo-option${rang === actif ? ' actif' : ''}`}
            onClick={() => prendre(option)}
          >
            {option.libelle}
          </li>
        ))}
      </ul>
    </div>
  );
}
