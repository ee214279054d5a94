// Links between records: a lease names its property, a rent its lease, works and
// tax lines their property. The free text that names the other record stays what
// it is (documents print it); choosing the record in the form also stores its
// code in a field of its own, which is the link.
import type { DefinitionChamp, DefinitionModule, Fiche, IdModule } from './types';
import { texteValeur } from './valeurs-fiche';

/** A module whose records can be chosen: the fields that list one of them. */
export interface CibleLien {
  readonly module: IdModule;
  readonly code: string;
  readonly nom: string;
  readonly lieu: string;
  /** The text a chosen record leaves in the linking field, as one would type it. */
  readonly texte: (fiche: Fiche) => string;
}

export interface Lien {
  /** The free text field that names the other record. */
  readonly texte: string;
  /** The field that stores the chosen record's code. */
  readonly code: string;
  readonly cible: CibleLien;
  /** Fields taken from the chosen record when they are empty. */
  readonly reprises: readonly string[];
}

const valeur = (fiche: Fiche, cle: string) => texteValeur(fiche[cle]).trim();
const joindre = (...parties: string[]) => parties.filter((partie) => partie !== '').join(' — ');

const LOGEMENT: CibleLien = {
  module: 'module1',
  code: 'code_bien',
  nom: 'designation_bien',
  lieu: 'quartier_adresse',
  texte: (bien) => joindre(valeur(bien, 'code_bien'), valeur(bien, 'designation_bien')),
};

// A rent names the dwelling and the tenant: the lease's property code when it is
// linked, else the dwelling as the lease names it.
const BAIL: CibleLien = {
  module: 'module2',
  code: 'code_bail',
  nom: 'locataire_nom',
  lieu: 'logement_occupe',
  texte: (bail) => joindre(valeur(bail, 'code_bien') || valeur(bail, 'logement_occupe'), valeur(bail, 'locataire_nom')),
};

const LIENS: Partial<Record<IdModule, Lien>> = {
  module2: { texte: 'logement_occupe', code: 'code_bien', cible: LOGEMENT, reprises: ['prix_unitaire'] },
  module3: { texte: 'logement_locataire', code: 'code_bail', cible: BAIL, reprises: ['prix_unitaire'] },
  module4: { texte: 'logement_concerne', code: 'code_bien', cible: LOGEMENT, reprises: [] },
  module5: { texte: 'logement_concerne', code: 'code_bien', cible: LOGEMENT, reprises: [] },
};

/** Every link, by the module whose records carry it. */
export const LIENS_MODULES = Object.entries(LIENS) as [IdModule, Lien][];

export const lienDuModule = (module: IdModule): Lien | undefined => LIENS[module];

/** The fields the form shows: all but a link's code, which choosing a record in its text field sets. */
export const champsFormulaire = (module: DefinitionModule): DefinitionChamp[] =>
  module.champs.filter((champ) => LIENS[module.id]?.code !== champ.cle);

/** One record the combo box offers. */
export interface OptionLien {
  readonly code: string;
  /** "<code> — <name> — <place>", what the list shows. */
  readonly libelle: string;
  /** What choosing it writes in the linking field. */
  readonly texte: string;
  readonly fiche: Fiche;
}

/** The target records that have a code, by code. */
export function optionsLien(lien: Lien, fiches: readonly Fiche[]): OptionLien[] {
  const { cible } = lien;
  return fiches
    .map((fiche) => ({
      code: valeur(fiche, cible.code),
      libelle: joindre(valeur(fiche, cible.code), valeur(fiche, cible.nom), valeur(fiche, cible.lieu)),
      texte: cible.texte(fiche),
      fiche,
    }))
    .filter((option) => option.code !== '')
    .sort((a, b) => a.code.localeCompare(b.code, 'fr', { numeric: true }));
}

/** Lower case, without accents and with single spaces: how typed text is compared. */
export const normaliserRecherche = (texte: string): string =>
  texte.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().replace(/\s+/g, ' ').trim();

/** The options whose label holds every word typed, in any order and case, accents ignored. */
export function filtrerOptions(options: readonly OptionLien[], saisie: string): OptionLien[] {
  const mots = normaliserRecherche(saisie).split(' ').filter((mot) => mot !== '');
  return options.filter((option) => {
    const libelle = normaliserRecherche(option.libelle);
    return mots.every((mot) => libelle.includes(mot));
  });
}

const estVide = (valeur: unknown) => valeur === undefined || valeur === null || texteValeur(valeur).trim() === '';

/** The values choosing an option changes: the text, the code and the empty fields the link takes over. */
export function valeursChoix(lien: Lien, valeurs: Fiche, option: OptionLien): Fiche {
  const changes: Fiche = { [lien.texte]: option.texte, [lien.code]: option.code };
  for (const cle of lien.reprises) if (estVide(valeurs[cle]) && !estVide(option.fiche[cle])) changes[cle] = option.fiche[cle];
  return changes;
}

/**
 * The code a typed text links to: the one option whose text it is (any case,
 * accents and spaces aside), else none; free text leaves the record unlinked.
 */
export function codeDeSaisie(options: readonly OptionLien[], saisie: string): string {
  const cherche = normaliserRecherche(saisie);
  const codes = new Set(options.filter((option) => normaliserRecherche(option.texte) === cherche).map((option) => option.code));
  return cherche !== '' && codes.size === 1 ? [...codes][0]! : '';
}

/** The hint under a linking field once something is typed: the record it links to, or that the text is free. */
export function etatLien(texte: string, code: string): string | null {
  if (texte.trim() === '') return null;
  return code !== '' ? `Fiche liée : ${code}` : 'Texte libre : aucune fiche liée.';
}
