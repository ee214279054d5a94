// What importing a CSV file would do to a module's records: each line is matched
// to a stored record by its `id` when the file gives a known one, else by the
// module's code, and is new, already there with the same values, or different.
// Nothing is written here; the list shows the plan and the user chooses.
import { ErreurCsv } from './csv-analyse';
import type { LigneCsv } from './csv-lecture';
import { nombreOuZero } from '../domaine/formules';
import { avecChampsCalcules } from '../domaine/nouvelle-fiche';
import { cleCode } from '../domaine/reperes-module';
import type { DefinitionChamp, DefinitionModule, Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';

export interface PlanImport {
  /** Records to create, computed fields and automatic values (code, today) filled in. */
  nouvelles: Fiche[];
  /** Changes of stored records: their id, the file's values and the computed fields. */
  differentes: Fiche[];
  /** Lines whose stored record already holds the same values. */
  identiques: number;
}

const NUMERIQUES = new Set(['entier', 'montant', 'calcule']);

/** Same value as the field reads it: numbers as numbers (empty is 0), anything else as text. */
function memeValeur(champ: DefinitionChamp, a: unknown, b: unknown): boolean {
  return NUMERIQUES.has(champ.type) ? nombreOuZero(a) === nombreOuZero(b) : texteValeur(a) === texteValeur(b);
}

/** The stored record once the line's values are laid over it, computed fields recomputed. */
const fusion = (module: DefinitionModule, stockee: Fiche, ligne: LigneCsv) => avecChampsCalcules(module, { ...stockee, ...ligne.valeurs });

function estIdentique(module: DefinitionModule, stockee: Fiche, ligne: LigneCsv): boolean {
  const apres = fusion(module, stockee, ligne);
  return module.champs.every((champ) => memeValeur(champ, stockee[champ.cle], apres[champ.cle]));
}

/** A new record: computed fields recomputed, empty fields with an automatic value filled in. */
function nouvelle(module: DefinitionModule, ligne: LigneCsv): Fiche {
  const fiche: Fiche = { est_exemple: false, ...ligne.valeurs };
  for (const champ of module.champs) {
    if (champ.calcule) fiche[champ.cle] = champ.calcule(fiche);
    else if (champ.auto && (fiche[champ.cle] === undefined || fiche[champ.cle] === '')) fiche[champ.cle] = champ.auto();
  }
  return fiche;
}

/** The change that brings a stored record to the line: its id, the file's values and the recomputed fields, no `op_uuid`. */
function miseAJour(module: DefinitionModule, stockee: Fiche, ligne: LigneCsv): Fiche {
  const apres = fusion(module, stockee, ligne);
  const calcules = module.champs.filter((champ) => champ.calcule).map((champ) => [champ.cle, apres[champ.cle]]);
  return { ...ligne.valeurs, ...Object.fromEntries(calcules), id: texteValeur(stockee.id) };
}

const codeDe = (module: DefinitionModule, fiche: Fiche) => texteValeur(fiche[cleCode(module)]).trim();

function grouper(fiches: readonly Fiche[], cle: (fiche: Fiche) => string): Map<string, Fiche[]> {
  const groupes = new Map<string, Fiche[]>();
  for (const fiche of fiches) {
    const valeur = cle(fiche);
    if (valeur !== '') groupes.set(valeur, [...(groupes.get(valeur) ?? []), fiche]);
  }
  return groupes;
}

/** Looks a line's stored record up: by a known id, else by code; several records sharing the code must hold one identical. */
function chercheur(module: DefinitionModule, existantes: readonly Fiche[]) {
  const parId = new Map(existantes.map((fiche) => [texteValeur(fiche.id), fiche]));
  const parCode = grouper(existantes, (fiche) => codeDe(module, fiche));
  return (ligne: LigneCsv, code: string): Fiche | undefined => {
    const trouvee = ligne.id === '' ? undefined : parId.get(ligne.id);
    const candidates = trouvee ? [trouvee] : (parCode.get(code) ?? []);
    if (candidates.length < 2) return candidates[0];
    const identique = candidates.find((stockee) => estIdentique(module, stockee, ligne));
    if (identique) return identique;
    throw new ErreurCsv(`Ligne ${ligne.ligne} : le code ${code} désigne ${candidates.length} fiches déjà enregistrées ; supprimez les doublons avant d'importer.`);
  };
}

/** Remembers which line first used a key; a second use is refused, the message naming `nom` and both lines. */
function registre(message: (nom: string, premiere: number, seconde: number) => string) {
  const vues = new Map<string, number>();
  return (cle: string, ligne: number, nom = cle) => {
    const premiere = vues.get(cle);
    if (premiere !== undefined) throw new ErreurCsv(message(nom, premiere, ligne));
    vues.set(cle, ligne);
  };
}

/**
 * The plan of an import of `lignes` into a module holding `existantes`. Throws
 * `ErreurCsv` when a code appears twice in the file, when two lines designate
 * the same stored record, or when a code designates stored duplicates of which
 * none is identical.
 */
export function planifierImport(module: DefinitionModule, existantes: readonly Fiche[], lignes: readonly LigneCsv[]): PlanImport {
  const plan: PlanImport = { nouvelles: [], differentes: [], identiques: 0 };
  const chercher = chercheur(module, existantes);
  const noterCode = registre((code, a, b) => `Le code ${code} figure deux fois dans le fichier : lignes ${a} et ${b}.`);
  const noterCible = registre((code, a, b) => `Les lignes ${a} et ${b} désignent la même fiche (${code}).`);
  for (const ligne of lignes) {
    const code = codeDe(module, ligne.valeurs);
    if (code !== '') noterCode(code, ligne.ligne);
    const stockee = chercher(ligne, code);
    if (!stockee) {
      plan.nouvelles.push(nouvelle(module, ligne));
      continue;
    }
    noterCible(texteValeur(stockee.id), ligne.ligne, codeDe(module, stockee) || texteValeur(stockee.id));
    if (estIdentique(module, stockee, ligne)) plan.identiques += 1;
    else plan.differentes.push(miseAJour(module, stockee, ligne));
  }
  return plan;
}

/** "2 nouvelles, 7 déjà présentes (identiques), 1 différentes": what the confirmation shows. */
export const bilanPlan = (plan: PlanImport) =>
  `${plan.nouvelles.length} nouvelles, ${plan.identiques} déjà présentes (identiques), ${plan.differentes.length} différentes`;

/** The banner once the import is written, `mettreAJour` saying whether the different lines were applied. */
export function messageImport(plan: PlanImport, mettreAJour: boolean): string {
  const differentes = plan.differentes.length;
  return (
    `Import CSV terminé : ${plan.nouvelles.length} nouvelle(s) ajoutée(s), ` +
    (mettreAJour ? `${differentes} mise(s) à jour, ` : `${differentes} différente(s) laissée(s) telle(s) quelle(s), `) +
    `${plan.identiques} déjà présente(s) inchangée(s).`
  );
}
