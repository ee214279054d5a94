// The date field: a masked "JJ/MM/AAAA" text box validated as the user types,
// with a calendar popover (month and year selectors, decade steps, today, the
// platform's own picker).
import { useEffect, useRef, useState } from 'react';
import { Icone } from '../composants/Icone';
import { EVENEMENT_RETOUR_CALENDRIER } from '../composants/retour';
import type { ColonneMobile } from './agencement';
import { proprietesAgencement } from './agencement-dom';
import { CalendrierPopover } from './CalendrierPopover';
import { dateCalendrier } from '../domaine/calendrier';
import { dateDuJour, isoVersFr, masquerDate, segmentDate, validerDateFr, validerDateSaisie, validerDateSortie } from '../domaine/dates';
import { presentationChamp } from './presentation';
import type { ProfilLargeur } from './profils';

export interface ProprietesChampDate {
  id: string;
  libelle: string;
  valeur: string;
  obligatoire?: boolean;
  erreurExterne?: string | undefined;
  ratioPct?: number;
  profilLargeur?: ProfilLargeur;
  ligneIndex?: number;
  mobCol?: ColonneMobile;
  onChange: (valeur: string) => void;
}

const DOUBLE_TOUCHER_MS = 320;

export function ChampDate(p: ProprietesChampDate) {
  const { id, libelle, valeur, obligatoire = false, onChange } = p;
  const presentation = presentationChamp({ cle: id, libelle, type: 'date', court: true, obligatoire });
  const [erreur, setErreur] = useState<string | null>(null);
  const [ouvert, setOuvert] = useState(false);
  const [affiche, setAffiche] = useState(() => dateCalendrier(valeur));
  const conteneur = useRef<HTMLDivElement>(null);
  const saisie = useRef<HTMLInputElement>(null);
  const systeme = useRef<HTMLInputElement>(null);
  const dernierToucher = useRef(0);
  const erreurAffichee = erreur ?? p.erreurExterne;

  // Opened from the keyboard: the focus goes into the calendar, and back to the box when it closes.
  const [auClavier, setAuClavier] = useState(false);
  const fermer = () => {
    if (conteneur.current?.querySelector('.korval-cal-popover')?.contains(document.activeElement)) saisie.current?.focus();
    setOuvert(false);
  };
  useEcouteursPopover(ouvert, conteneur, fermer);

  const ecrire = (texte: string, validation: { valide: boolean; erreur?: string }) => {
    setErreur(validation.valide ? null : (validation.erreur ?? null));
    onChange(texte);
  };

  const selectionnerSegment = () => {
    const champ = saisie.current;
    if (!champ) return;
    const { debut, fin } = segmentDate(champ.selectionStart ?? 0);
    champ.setSelectionRange(debut, fin);
  };

  const basculerCalendrier = (clavier = false) => {
    const complete = validerDateFr(valeur);
    if (complete.valide && systeme.current) systeme.current.value = complete.iso;
    setAffiche(dateCalendrier(valeur));
    setAuClavier(clavier);
    setOuvert((avant) => !avant);
  };

  const choisir = (texte: string) => {
    const validation = validerDateFr(texte);
    ecrire(texte, validation);
    if (validation.valide && systeme.current) systeme.current.value = validation.iso;
    fermer();
  };

  const ouvrirSysteme = () => {
    const champ = systeme.current;
    if (!champ) return;
    try {
      if (typeof champ.showPicker === 'function') champ.showPicker();
      else champ.click();
    } catch {
      champ.click();
    }
  };

  return (
    <div ref={conteneur} className="korval-field court korval-champ-date" {...proprietesAgencement({ pourcentage: p.ratioPct ?? 25, profil: p.profilLargeur ?? 'modere', ligneIndex: p.ligneIndex ?? 0 }, p.mobCol ?? 'full')}>
      <label htmlFor={id} title={presentation.tooltip}>
        {presentation.label}
        {obligatoire && ' *'}
      </label>
      <div className="korval-date-saisie">
        <input
          ref={saisie}
          id={id}
          data-testid={`champ-${id}`}
          data-date-fr="1"
          type="text"
          inputMode="numeric"
          maxLength={10}
          autoComplete="off"
          placeholder="JJ/MM/AAAA"
          aria-keyshortcuts="Alt+ArrowDown"
          aria-invalid={erreurAffichee ? true : undefined}
          value={valeur}
          onChange={(e) => {
            const masque = masquerDate(e.target.value);
            ecrire(masque, validerDateSaisie(masque, obligatoire));
          }}
          onBlur={() => {
            const validation = validerDateSortie(valeur, obligatoire);
            setErreur(validation.valide ? null : validation.erreur);
          }}
          onKeyDown={(e) => {
            if (e.key !== 'ArrowDown' || !e.altKey || ouvert) return;
            e.preventDefault();
            basculerCalendrier(true);
          }}
          onDoubleClick={selectionnerSegment}
          onTouchEnd={() => {
            const maintenant = Date.now();
            if (maintenant - dernierToucher.current < DOUBLE_TOUCHER_MS) window.setTimeout(selectionnerSegment, 0);
            dernierToucher.current = maintenant;
          }}
        />
        <button
          type="button"
          className="korval-btn-calendrier"
          data-testid={`calendrier-${id}`}
          title="Choisir dans le calendrier (sélection directe année / décennie)"
          aria-label={`Ouvrir le calendrier pour ${libelle}`}
          aria-expanded={ouvert}
          // Off the Tab path between fields; Alt+↓ in the box opens the calendar.
          tabIndex={-1}
          onClick={() => basculerCalendrier()}
        >
          <Icone nom="calendrier" taille={18} />
        </button>
        <input
          ref={systeme}
          type="date"
          className="korval-date-systeme"
          data-testid={`datepicker-${id}`}
          tabIndex={-1}
          aria-hidden="true"
          onChange={(e) => {
            if (e.target.value === '') return;
            choisir(isoVersFr(e.target.value));
          }}
        />
      </div>
      {ouvert && (
        <CalendrierPopover
          id={id}
          libelle={libelle}
          valeur={valeur}
          affiche={affiche}
          changerAffiche={setAffiche}
          choisir={choisir}
          aujourdHui={() => {
            ecrire(dateDuJour(), { valide: true });
            fermer();
          }}
          systeme={ouvrirSysteme}
          fermer={fermer}
          focaliser={auClavier}
        />
      )}
      {erreurAffichee && (
        <p className="korval-error" data-testid={`erreur-date-${id}`}>
          {erreurAffichee}
        </p>
      )}
    </div>
  );
}

/** While the popover is open: the back request, Escape and a press outside close it. */
function useEcouteursPopover(ouvert: boolean, conteneur: React.RefObject<HTMLDivElement | null>, fermer: () => void) {
  useEffect(() => {
    if (!ouvert) return;
    const surTouche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.stopPropagation();
      fermer();
    };
    const surPression = (e: MouseEvent) => {
      if (!conteneur.current?.contains(e.target as Node)) fermer();
    };
    window.addEventListener(EVENEMENT_RETOUR_CALENDRIER, fermer);
    window.addEventListener('keydown', surTouche, true);
    document.addEventListener('mousedown', surPression);
    return () => {
      window.removeEventListener(EVENEMENT_RETOUR_CALENDRIER, fermer);
      window.removeEventListener('keydown', surTouche, true);
      document.removeEventListener('mousedown', surPression);
    };
  }, [ouvert, conteneur, fermer]);
}
