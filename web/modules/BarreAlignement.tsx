// The list's alignment controls: the "Alignement" tool that switches the mode,
// and the bar that aligns the target cell, its column or the whole table.
import type { ReactNode } from 'react';
import type { AlignementH, AlignementV, Densite } from '../documents/alignement';
import { libelleCible, reglageAffiche, type MembreAlignement, type Portee } from './alignement-liste';
import type { DefinitionModule, Fiche } from '../domaine/types';
import type { Alignement } from './useAlignement';
import './alignement.css';

export function BoutonAlignement(p: { module: DefinitionModule; alignement: Alignement; affichees: readonly Fiche[] }) {
  const { alignement } = p;
  return (
    <button
      type="button"
      className={alignement.actif ? 'korval-btn korval-btn-alignement actif' : 'korval-btn korval-btn-alignement'}
      data-testid={`alignement-cellules-${p.module.id}`}
      title="Ajuster l'alignement horizontal, vertical et les marges de chaque cellule du tableau"
      aria-pressed={alignement.actif}
      onClick={() => alignement.basculer(p.affichees)}
    >
      Alignement{alignement.nombre > 0 && ` (${alignement.nombre})`}
    </button>
  );
}

const PORTEES: readonly [Portee, string][] = [
  ['cellule', 'Cellule'],
  ['colonne', 'Colonne'],
];
const HORIZONTAL: readonly [AlignementH, string][] = [
  ['left', 'Gauche'],
  ['center', 'Centré'],
  ['right', 'Droite'],
];
const VERTICAL: readonly [AlignementV, string][] = [
  ['top', 'Haut'],
  ['middle', 'Milieu'],
  ['bottom', 'Bas'],
];
const MARGES: readonly [Densite, string][] = [
  ['compact', 'Compact'],
  ['normal', 'Normal'],
  ['confort', 'Confort'],
];

function Groupe({ titre, children }: { titre: string; children: ReactNode }) {
  return (
    <div className="korval-align-groupe" role="group" aria-label={titre}>
      <span className="korval-align-titre">{titre}</span>
      {children}
    </div>
  );
}

interface Choix {
  testid: string;
  libelle: string;
  actif: boolean;
  desactive?: boolean;
  choisir: () => void;
}

function BoutonChoix(c: Choix) {
  return (
    <button
      type="button"
      className={c.actif ? 'korval-btn actif' : 'korval-btn'}
      data-testid={c.testid}
      aria-pressed={c.actif}
      disabled={c.desactive === true}
      onClick={c.choisir}
    >
      {c.libelle}
    </button>
  );
}

export function BarreAlignement({ module, alignement }: { module: DefinitionModule; alignement: Alignement }) {
  const { cible } = alignement;
  const affiche = reglageAffiche(module, alignement.preferences, cible);
  const membre = (prefixe: string, valeur: string, libelle: string, actif: boolean, reglage: MembreAlignement) => (
    <BoutonChoix
      key={valeur}
      testid={`align-${prefixe}-${valeur}`}
      libelle={libelle}
      actif={actif}
      desactive={!cible && prefixe !== 'pad'}
      choisir={() => alignement.appliquer(reglage)}
    />
  );
  return (
    <div
      className="korval-barre-alignement korval-sans-impression"
      data-testid="barre-alignement-cellules"
      role="toolbar"
      aria-label="Alignement et espacement des cellules du tableau"
    >
      <span className="korval-align-cible" data-testid="align-cible-label">
        {libelleCible(cible)}
      </span>
      <Groupe titre="Portée">
        {PORTEES.map(([portee, libelle]) => (
          <BoutonChoix
            key={portee}
            testid={`align-portee-${portee}`}
            libelle={libelle}
            actif={alignement.portee === portee}
            choisir={() => alignement.choisirPortee(portee)}
          />
        ))}
      </Groupe>
      <Groupe titre="Horizontal">{HORIZONTAL.map(([h, libelle]) => membre('h', h, libelle, affiche.h === h, { h }))}</Groupe>
      <Groupe titre="Vertical">{VERTICAL.map(([v, libelle]) => membre('v', v, libelle, affiche.v === v, { v }))}</Groupe>
      <Groupe titre="Marges">{MARGES.map(([pad, libelle]) => membre('pad', pad, libelle, affiche.pad === pad, { pad }))}</Groupe>
      <button type="button" className="korval-btn" data-testid="align-reset" onClick={alignement.reinitialiser}>
        Réinitialiser
      </button>
    </div>
  );
}
