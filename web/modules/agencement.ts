// Placement of a form's fields in rows (at most four a row, widths from each
// field's weight) and in half or full columns on phones. Computed afresh at
// every drawing; nothing is stored.
import { presentationChamp } from './presentation';
import { profilLargeur, type ProfilChamp, type ProfilLargeur } from './profils';
import type { DefinitionChamp } from '../domaine/types';

export interface ChampAgence extends ProfilChamp {
  readonly cle: string;
  /** Share of the row's width, in percent. */
  readonly pourcentage: number;
  /** Row number, from 0. */
  readonly ligneIndex: number;
}

export type ColonneMobile = 'half' | 'full';

/** The attributes a field's element carries, read by the style sheet. */
export interface AttributsAgencement {
  readonly 'data-ratio-pct': string;
  readonly 'data-profil-largeur': ProfilLargeur;
  readonly 'data-ligne-form': string;
  readonly 'data-mob-col': ColonneMobile;
  readonly style: { readonly '--korval-ratio': string };
}

/** The attribute the form grid carries so that the style sheet lays it out by rows. */
export const ATTRIBUTS_GRILLE_ADAPTATIVE = { 'data-agencement-adaptatif': '1' } as const;

const CHAMPS_PAR_LIGNE_MAX = 4;
const POIDS_LIGNE_PLEINE = 100;
const POIDS_ISOLE_MAX = 30;
const POIDS_LIGNE_REGROUPEE_MAX = 115;
const POURCENTAGE_MIN = 10;

type ChampPese = ProfilChamp & { readonly cle: string };
type Ligne = ChampPese[];

const poidsTotal = (poids: readonly number[]) => poids.reduce((total, p) => total + p, 0);
const poidsLigne = (ligne: Ligne) => poidsTotal(ligne.map((champ) => champ.poidsBase));

function empaqueter(champs: readonly ChampPese[]): Ligne[] {
  const lignes: Ligne[] = [];
  let courante: Ligne = [];
  const fermer = () => {
    if (courante.length > 0) lignes.push(courante);
    courante = [];
  };
  for (const champ of champs) {
    if (champ.poidsBase >= POIDS_LIGNE_PLEINE) {
      fermer();
      lignes.push([champ]);
      continue;
    }
    const deborde = poidsLigne(courante) + champ.poidsBase > POIDS_LIGNE_PLEINE;
    if (deborde || courante.length >= CHAMPS_PAR_LIGNE_MAX) fermer();
    courante.push(champ);
  }
  fermer();
  return lignes;
}

const estSeulEtEtroit = (ligne: Ligne) => ligne.length === 1 && ligne[0]!.poidsBase <= POIDS_ISOLE_MAX;
const commenceParPleineLargeur = (ligne: Ligne) => ligne[0]!.poidsBase >= POIDS_LIGNE_PLEINE;
const peutRegrouper = (precedente: Ligne, ligne: Ligne) =>
  precedente.length < CHAMPS_PAR_LIGNE_MAX && poidsLigne(precedente) + poidsLigne(ligne) <= POIDS_LIGNE_REGROUPEE_MAX;

/** A narrow field alone on its row joins the row above, or takes that row's last field with it. */
function equilibrer(lignes: Ligne[]): void {
  let index = 1;
  while (index < lignes.length) {
    const precedente = lignes[index - 1]!;
    const ligne = lignes[index]!;
    if (estSeulEtEtroit(ligne) && !commenceParPleineLargeur(precedente)) {
      if (peutRegrouper(precedente, ligne)) {
        precedente.push(...ligne);
        lignes.splice(index, 1);
        continue;
      }
      if (precedente.length >= 2) ligne.unshift(precedente.pop()!);
    }
    index += 1;
  }
}

/** Brings rounded-down shares up to 100: largest dropped fraction first, then larger weight, then earlier. */
function completer(pourcentages: number[], parts: readonly number[], poids: readonly number[], manque: number) {
  const fraction = (i: number) => parts[i]! - Math.floor(parts[i]!);
  const ordre = poids
    .map((_, i) => i)
    .sort((a, b) => fraction(b) - fraction(a) || poids[b]! - poids[a]! || a - b);
  for (let pas = 0; pas < manque; pas += 1) pourcentages[ordre[pas % ordre.length]!]! += 1;
}

/** Brings shares raised to the minimum down to 100: largest first, never below the minimum. */
function reduire(pourcentages: number[], exces: number) {
  const ordre = pourcentages.map((_, i) => i).sort((a, b) => pourcentages[b]! - pourcentages[a]! || a - b);
  let reste = exces;
  for (let pas = 0; pas < 4 * ordre.length && reste > 0; pas += 1) {
    const i = ordre[pas % ordre.length]!;
    if (pourcentages[i]! > POURCENTAGE_MIN) {
      pourcentages[i]! -= 1;
      reste -= 1;
    }
  }
}

/** The percentages of one row's fields, from their weights. */
export function repartirPourcentages(poids: readonly number[]): number[] {
  if (poids.length === 1) return [100];
  const total = poidsTotal(poids);
  if (total === 0) {
    const part = Math.floor(100 / poids.length);
    return poids.map((_, i) => (i === 0 ? 100 - part * (poids.length - 1) : part));
  }
  if (total === 100) return [...poids];
  const parts = poids.map((p) => (p * 100) / total);
  const pourcentages = parts.map((part) => Math.max(POURCENTAGE_MIN, Math.floor(part)));
  const ecart = 100 - poidsTotal(pourcentages);
  if (ecart > 0) completer(pourcentages, parts, poids, ecart);
  if (ecart < 0) reduire(pourcentages, -ecart);
  return pourcentages;
}

/** Each shown field's profile, weight, percentage and row, by field key. */
export function agencerFormulaire(champs: readonly DefinitionChamp[]): Record<string, ChampAgence> {
  const lignes = empaqueter(champs.map((champ) => ({ cle: champ.cle, ...profilLargeur(champ) })));
  equilibrer(lignes);
  const agencement: Record<string, ChampAgence> = {};
  lignes.forEach((ligne, ligneIndex) => {
    const pourcentages = repartirPourcentages(ligne.map((champ) => champ.poidsBase));
    ligne.forEach((champ, i) => {
      agencement[champ.cle] = { ...champ, pourcentage: pourcentages[i]!, ligneIndex };
    });
  });
  return agencement;
}

/** On phones, narrow fields pair up in half columns, in order; every other field takes the full width. */
export function colonnesMobiles(champs: readonly DefinitionChamp[], devise = 'FCFA'): Record<string, ColonneMobile> {
  const colonnes: Record<string, ColonneMobile> = {};
  for (const champ of champs) colonnes[champ.cle] = 'full';
  let enAttente: string | undefined;
  for (const champ of champs) {
    if (!presentationChamp(champ, devise).compatibleDemiColonne) enAttente = undefined;
    else if (enAttente === undefined) enAttente = champ.cle;
    else {
      colonnes[enAttente] = 'half';
      colonnes[champ.cle] = 'half';
      enAttente = undefined;
    }
  }
  return colonnes;
}

/** The layout attributes of a field's element (the date component passes its own inputs). */
export function attributsAgencement(
  position: { readonly pourcentage: number; readonly profil: ProfilLargeur; readonly ligneIndex: number },
  colonneMobile: ColonneMobile,
): AttributsAgencement {
  return {
    'data-ratio-pct': String(position.pourcentage),
    'data-profil-largeur': position.profil,
    'data-ligne-form': String(position.ligneIndex),
    'data-mob-col': colonneMobile,
    style: { '--korval-ratio': String(position.pourcentage) },
  };
}
