import { useEffect, useRef } from 'react';
import {
  ANNEES_CALENDRIER,
  avancerDecennie,
  dateChoisie,
  grilleMois,
  JOURS_SEMAINE,
  jourActif,
  NOMS_MOIS,
  reculerDecennie,
  type PositionCalendrier,
} from '../domaine/calendrier';

interface Props {
  id: string;
  libelle: string;
  valeur: string;
  affiche: PositionCalendrier;
  changerAffiche: (position: PositionCalendrier) => void;
  choisir: (texte: string) => void;
  aujourdHui: () => void;
  systeme: () => void;
  fermer: () => void;
  /** Takes the focus when shown (opened from the keyboard): the chosen day, else the first. */
  focaliser?: boolean;
}

/** The calendar of a date field: shows a month, writes nothing until a day is chosen. */
export function CalendrierPopover({ id, libelle, valeur, affiche, changerAffiche, choisir, aujourdHui, systeme, fermer, focaliser = false }: Props) {
  const { annee, mois } = affiche;
  const cadre = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!focaliser) return;
    const jours = cadre.current;
    (jours?.querySelector<HTMLElement>('.korval-cal-jour.actif') ?? jours?.querySelector<HTMLElement>('.korval-cal-jour'))?.focus();
  }, [focaliser]);
  const { casesVides, jours } = grilleMois(annee, mois);
  const actif = jourActif(valeur, annee, mois);
  return (
    <div ref={cadre} className="korval-cal-popover" role="dialog" aria-label={`Calendrier ${libelle}`} data-testid={`calendrier-popover-${id}`}>
      <div className="korval-cal-entete">
        <button type="button" className="korval-btn" data-testid={`cal-decennie-moins-${id}`} title="Reculer de 10 ans" onClick={() => changerAffiche({ ...affiche, annee: reculerDecennie(annee) })}>
          -10a
        </button>
        <select aria-label="Mois" data-testid={`cal-mois-${id}`} value={mois} onChange={(e) => changerAffiche({ ...affiche, mois: Number(e.target.value) })}>
          {NOMS_MOIS.map((nom, index) => (
            <option key={nom} value={index}>
              {nom}
            </option>
          ))}
        </select>
        <select aria-label="Année" data-testid={`cal-annee-${id}`} value={annee} onChange={(e) => changerAffiche({ ...affiche, annee: Number(e.target.value) })}>
          {ANNEES_CALENDRIER.map((valeurAnnee) => (
            <option key={valeurAnnee} value={valeurAnnee}>
              {valeurAnnee}
            </option>
          ))}
        </select>
        <button type="button" className="korval-btn" data-testid={`cal-decennie-plus-${id}`} title="Avancer de 10 ans" onClick={() => changerAffiche({ ...affiche, annee: avancerDecennie(annee) })}>
          +10a
        </button>
      </div>
      <div className="korval-cal-grille">
        {JOURS_SEMAINE.map((jour) => (
          <span key={jour} className="korval-cal-jour-semaine">
            {jour}
          </span>
        ))}
        {Array.from({ length: casesVides }, (_, i) => (
          <span key={`vide-${i}`} />
        ))}
        {jours.map((jour) => (
          <button key={jour} type="button" className={`korval-cal-jour${jour === actif ? ' actif' : ''}`} onClick={() => choisir(dateChoisie(jour, mois, annee))}>
            {jour}
          </button>
        ))}
      </div>
      <div className="korval-cal-pied">
        <button type="button" className="korval-btn" onClick={aujourdHui}>
          Aujourd'hui
        </button>
        <button type="button" className="korval-btn" title="Sélecteur système" onClick={systeme}>
          Système
        </button>
        <button type="button" className="korval-btn" onClick={fermer}>
          Fermer
        </button>
      </div>
    </div>
  );
}
