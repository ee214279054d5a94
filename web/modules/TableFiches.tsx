// The records table. Long lists are drawn a slice at a time as the page scrolls
// (selection, counts and every other list behaviour work on the whole list).
import { useEffect, useRef, useState } from 'react';
import { Icone } from '../composants/Icone';
import { useCadreDefilant } from '../composants/useCadreDefilant';
import { estMontant, formaterMontant } from '../domaine/montants';
import { BadgeStatut } from './BadgeStatut';
import { cleStatutCarte, rolesCarte } from './carte-fiche';
import { toutEstSelectionne } from './selection';
import type { DefinitionModule, Fiche } from '../domaine/types';
import './liste-cartes.css';
import type { Alignement } from './useAlignement';
import { texteCellule, texteValeur } from '../domaine/valeurs-fiche';
import { enteteColonne, type Tri } from './vue-liste';

export const TRANCHE_LIGNES = 60;
const DELAI_DOUBLE_CLIC_MS = 250;

interface Props {
  module: DefinitionModule;
  affichees: readonly Fiche[];
  selection: readonly string[];
  devise: string;
  peutEcrire: boolean;
  tri: Tri;
  lignesMinimum: number;
  trier: (colonne: string) => void;
  basculer: (id: string) => void;
  basculerTout: () => void;
  ouvrir: (fiche: Fiche) => void;
  modifier: (fiche: Fiche) => void;
  alignement: Alignement;
}

export function TableFiches(p: Props) {
  const { module, affichees, devise } = p;
  const [limite, setLimite] = useState(() => Math.max(TRANCHE_LIGNES, p.lignesMinimum));
  const sentinelle = useRef<HTMLTableRowElement>(null);
  const colonnes = module.colonnes;
  const champs = new Map(module.champs.map((champ) => [champ.cle, champ]));
  const roles = rolesCarte(module, estMontant);
  const ouvrirApresClic = useOuvertureDifferee();
  const statutCarte = cleStatutCarte(module);
  const cadre = useCadreDefilant(`Liste : ${module.nom}`);

  useEffect(() => {
    const element = sentinelle.current;
    if (!element || typeof IntersectionObserver === 'undefined') return;
    const observateur = new IntersectionObserver(
      (entrees) => {
        if (entrees.some((entree) => entree.isIntersecting)) setLimite((avant) => avant + TRANCHE_LIGNES);
      },
      { rootMargin: '800px 0px' },
    );
    observateur.observe(element);
    return () => observateur.disconnect();
  }, [limite, affichees.length]);

  const cellule = (fiche: Fiche, cle: string, premiere: boolean) => {
    const champ = champs.get(cle);
    const valeur = fiche[cle];
    if (champ?.type === 'statut') return valeur ? <BadgeStatut statut={texteCellule(valeur)} /> : null;
    if (champ && estMontant(cle, champ.type)) return formaterMontant(valeur, devise);
    const texte = texteCellule(valeur);
    return premiere && fiche.est_exemple === true ? (
      <>
        <span className="korval-badge gris">EXEMPLE</span> {texte}
      </>
    ) : (
      texte
    );
  };

  return (
    <div {...p.alignement.cadre} {...cadre}>
      <table className="korval-table korval-table-fiches" data-testid={`liste-${module.id}`}>
        <thead>
          <tr>
            <th className="korval-col-case">
              <input type="checkbox" aria-label="Tout sélectionner" checked={toutEstSelectionne(p.selection, affichees)} onChange={p.basculerTout} />
            </th>
            {colonnes.map((cle) => (
              <th key={cle} {...p.alignement.entete(cle, () => p.trier(cle))}>
                <button type="button" className="korval-bouton-tri">
                  {enteteColonne(module, cle, p.tri)}
                </button>
              </th>
            ))}
            {statutCarte && <th className="korval-carte-seulement">Statut</th>}
            <th className="korval-col-actions">Actions</th>
          </tr>
        </thead>
        <tbody>
          {affichees.slice(0, limite).map((fiche, rang) => {
            const id = texteValeur(fiche.id);
            return (
              <tr
                key={id}
                className="korval-ligne-fiche"
                tabIndex={0}
                aria-label={`Ouvrir ${texteCellule(fiche[colonnes[0]] ?? id)}`}
                onClick={(e) => {
                  if (!p.alignement.actif && !elementActif(e.target)) ouvrirApresClic(e.detail, () => p.ouvrir(fiche));
                }}
                onKeyDown={(e) => {
                  if (e.key === 'Enter' && e.target === e.currentTarget) p.ouvrir(fiche);
                }}
              >
                <td className="korval-col-case">
                  <input
                    type="checkbox"
                    aria-label={`Sélectionner ${texteCellule(fiche[colonnes[0]] ?? id)}`}
                    checked={p.selection.includes(id)}
                    onChange={() => p.basculer(id)}
                  />
                </td>
                {colonnes.map((cle, index) => (
                  <td key={cle} data-carte={roles.get(cle)} {...p.alignement.cellule(id, rang, cle, champs.get(cle) && estMontant(cle, champs.get(cle)!.type) ? 'korval-nombre' : undefined)}>
                    {cellule(fiche, cle, index === 0)}
                  </td>
                ))}
                {statutCarte && (
                  <td className="korval-carte-seulement" data-carte="statut">
                    {fiche[statutCarte] ? <BadgeStatut statut={texteCellule(fiche[statutCarte])} /> : null}
                  </td>
                )}
                <td className="korval-col-actions">
                  <button type="button" className="korval-btn-icone-clair" aria-label="Ouvrir" data-bulle="Ouvrir la fiche" onClick={() => p.ouvrir(fiche)}>
                    <Icone nom="document" taille={18} />
                  </button>
                  {p.peutEcrire && (
                    <button type="button" className="korval-btn-icone-clair" aria-label="Modifier" data-bulle="Modifier la fiche" data-testid={`modifier-ligne-${module.id}`} onClick={() => p.modifier(fiche)}>
                      <Icone nom="crayon" taille={18} />
                    </button>
                  )}
                </td>
              </tr>
            );
          })}
          {limite < affichees.length && (
            <tr ref={sentinelle} aria-hidden="true">
              <td colSpan={colonnes.length + (statutCarte ? 3 : 2)} className="korval-discret">
                …
              </td>
            </tr>
          )}
        </tbody>
      </table>
    </div>
  );
}

/** A click on a control of the row (checkbox, action button) keeps its own role. */
function elementActif(cible: EventTarget): boolean {
  return cible instanceof Element && cible.closest('button, input, a, select, label') !== null;
}

/**
 * A row opens on a single click, once the double-click delay has passed: a
 * double click on a cell stays the choice of an alignment target.
 */
function useOuvertureDifferee() {
  const attente = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(attente.current), []);
  return (clics: number, ouvrir: () => void) => {
    window.clearTimeout(attente.current);
    if (clics < 2) attente.current = window.setTimeout(ouvrir, DELAI_DOUBLE_CLIC_MS);
  };
}
