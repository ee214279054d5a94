// Settings card "Affichage": form field height and label gap (applied and stored
// at once, per layout and per account), encrypted backups and sample records.
import { useState } from 'react';
import { effacer_exemples, generer_exemples } from '../../db/exemples';
import { useCoquille } from '../contexte';
import { Icone } from '../../composants/Icone';
import { affichageParDefaut, LIMITES_ESPACEMENT, LIMITES_HAUTEUR } from '../preferences';
import { BoutonsSauvegarde } from './BoutonsSauvegarde';
import type { ActionsSauvegarde } from './useDialogueSauvegarde';
import './utilitaires.css';

const raison = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

export function CarteAffichage({ sauvegarde }: { sauvegarde: ActionsSauvegarde }) {
  const signaler = sauvegarde.afficherMessage;
  const { compte, disposition, apparence } = useCoquille();
  const [occupe, setOccupe] = useState<'generer' | 'effacer' | null>(null);
  const telephone = disposition.telephone;
  const unite = telephone ? 'dp' : 'px';
  const { affichage, changerAffichage } = apparence;

  const exemples = async (action: 'generer' | 'effacer') => {
    setOccupe(action);
    try {
      if (action === 'generer') signaler(`${await generer_exemples(compte.identifiant)} exemples créés.`);
      else signaler(`${await effacer_exemples(compte.identifiant)} exemples supprimés (vos fiches réelles sont préservées).`);
      await sauvegarde.rafraichirCompteurs();
    } catch (erreur) {
      signaler(`Enregistrement impossible : ${raison(erreur)}`);
    } finally {
      setOccupe(null);
    }
  };

  return (
    <section id="param-affichage" className="korval-carte">
      <h3>Affichage des formulaires, sauvegardes chiffrées et exemples</h3>
      <div className="korval-grille-champs">
        <label className="korval-champ" htmlFor="slider-hauteur-champs">
          <span>
            Hauteur ({affichage.hauteurChampPx} {unite})
          </span>
          <input
            id="slider-hauteur-champs"
            data-testid="slider-hauteur-champs"
            type="range"
            min={LIMITES_HAUTEUR[0]}
            max={LIMITES_HAUTEUR[1]}
            value={affichage.hauteurChampPx}
            onChange={(e) => changerAffichage({ ...affichage, hauteurChampPx: Number(e.target.value) })}
          />
        </label>
        <label className="korval-champ" htmlFor="slider-espacement-libelle">
          <span>
            Écart libellé ({affichage.espacementLibellePx} {unite})
          </span>
          <input
            id="slider-espacement-libelle"
            data-testid="slider-espacement-libelle"
            type="range"
            min={LIMITES_ESPACEMENT[0]}
            max={LIMITES_ESPACEMENT[1]}
            value={affichage.espacementLibellePx}
            onChange={(e) => changerAffichage({ ...affichage, espacementLibellePx: Number(e.target.value) })}
          />
        </label>
      </div>
      <div className="korval-carte korval-apercu-affichage">
        <h4>Aperçu immédiat (mémorisé pour votre compte)</h4>
        <label className="korval-champ" htmlFor="apercu-affichage">
          <span>Exemple de libellé</span>
          <input
            id="apercu-affichage"
            readOnly
            value={telephone ? 'Saisie 40 dp / 2 dp — compacte et confortable' : 'Saisie confortable 16 px — hauteur et espacement appliqués'}
          />
        </label>
      </div>
      <div className="korval-actions">
        <button type="button" className="korval-btn" data-testid="btn-reset-reglages-form" onClick={() => changerAffichage(affichageParDefaut(telephone))}>
          {telephone ? 'Rétablir par défaut (40 dp / 2 dp)' : 'Rétablir les valeurs par défaut'}
        </button>
        <BoutonsSauvegarde {...sauvegarde} />
        <button type="button" className="korval-btn" data-testid="btn-generer-exemples" disabled={occupe !== null} aria-busy={occupe === 'generer'} onClick={() => void exemples('generer')}>
          <Icone nom="ajouter" />
          Générer des exemples
        </button>
        <button type="button" className="korval-btn destructif" data-testid="btn-effacer-exemples" disabled={occupe !== null} aria-busy={occupe === 'effacer'} onClick={() => void exemples('effacer')}>
          <Icone nom="corbeille" />
          Effacer les exemples
        </button>
      </div>
    </section>
  );
}
