// Document requests built from module records: the record sheet (label/value pairs,
// in two halves side by side in landscape) and the table of several records.
import type { DefinitionChamp, DefinitionModule, Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';
import { dateDuJour } from '../domaine/dates';
import { alignementEffectif, LIGNE_EN_TETE, type PreferencesAlignement } from './alignement';
import type { DemandeDocument, Orientation } from './demande-document';
import { geometriePage } from './geometrie-page';
import type { Structure } from './identite';
import { estMontant, formaterMontant } from '../domaine/montants';
import { estStatutAnnule } from '../domaine/avertissements';
import { montantTotal, resteAPayer } from '../domaine/formules';
import { bailLie } from '../domaine/relance';
import { declarationRecu, FILIGRANE_ANNULE, mentionResteDu, natureRecu, TITRES_RECU } from '../domaine/recu-loyer';
import { ligneSignataire } from './images-document';

/** What a request needs besides the records: the module on screen, the identity, the module's table settings and the list's period. */
export interface ContexteDocument {
  module: DefinitionModule;
  structure: Structure;
  preferences: PreferencesAlignement;
  /** "Période : du … au …" when the list is narrowed to a period; list documents carry it after their title. */
  periode?: string | null;
  /** The leases, for a rent record's document to name its tenant and dwelling. */
  baux?: readonly Fiche[];
}

/** The keys of a table document: the list columns, then in landscape further non-textarea fields. */
export function colonnesDocument(module: DefinitionModule, orientation: Orientation): string[] {
  const { maxColonnes } = geometriePage(orientation);
  const cles: string[] = [...module.colonnes];
  if (orientation === 'landscape') {
    for (const champ of module.champs) {
      if (cles.length >= maxColonnes) break;
      if (champ.type !== 'textarea' && !cles.includes(champ.cle)) cles.push(champ.cle);
    }
  }
  return cles.slice(0, maxColonnes);
}

function reference(module: DefinitionModule, fiche: Fiche): string | undefined {
  const valeur = fiche[module.colonnes[0]];
  const texte = valeur === undefined || valeur === null ? texteValeur(fiche.id).slice(0, 8) : texteValeur(valeur);
  return texte === '' ? undefined : texte;
}

function valeurFiche(champ: DefinitionChamp, fiche: Fiche, devise: string): string {
  const valeur = fiche[champ.cle];
  if (estMontant(champ.cle, champ.type)) return formaterMontant(valeur ?? 0, devise);
  return texteValeur(valeur).trim() || '—';
}

function demandeFiche(contexte: ContexteDocument, fiche: Fiche, orientation: Orientation) {
  const paires = contexte.module.champs.map((champ) => [champ.libelle, valeurFiche(champ, fiche, contexte.structure.devise)]);
  if (orientation === 'portrait') {
    return { entetes: ['Rubrique', 'Information enregistrée'], lignes: paires, largeursColonnes: ['34%', '66%'] };
  }
  const moitie = Math.ceil(paires.length / 2);
  const lignes = paires.slice(0, moitie).map((gauche, i) => [...gauche, ...(paires[i + moitie] ?? ['', ''])]);
  return { entetes: ['Rubrique', 'Information', 'Rubrique', 'Information'], lignes, largeursColonnes: ['19%', '31%', '19%', '31%'] };
}

/** The tenant and dwelling a rent record is about: its lease's when linked, else the record's own text. */
export function partiesLoyer(fiche: Fiche, baux: readonly Fiche[]): { locataire: string; logement: string } {
  const bail = bailLie(fiche, baux);
  if (!bail) return { locataire: texteValeur(fiche.logement_locataire).trim(), logement: '' };
  return { locataire: texteValeur(bail.locataire_nom).trim(), logement: texteValeur(bail.logement_occupe).trim() };
}

/** A rent record's document: the receipt or partial receipt it is, as a statement and its key figures. */
function demandeRecu(contexte: ContexteDocument, fiche: Fiche) {
  const { devise } = contexte.structure;
  const m = (montant: number) => formaterMontant(montant, devise);
  const parties = partiesLoyer(fiche, contexte.baux ?? []);
  const lignes = [
    ['Référence', texteValeur(fiche.code_quittance)],
    ['Période', texteValeur(fiche.periode_loyer)],
    ['Loyer dû', m(montantTotal(fiche))],
    ['Montant reçu', formaterMontant(fiche.montant_verse ?? 0, devise)],
    ['Reste dû', m(resteAPayer(fiche))],
    ['Mode de règlement', texteValeur(fiche.mode_reglement)],
    ["Date d'encaissement", texteValeur(fiche.date_paiement)],
    ['Référence et remarques', texteValeur(fiche.observations)],
  ].filter(([, valeur]) => valeur!.trim() !== '');
  const mention = mentionResteDu(fiche, devise);
  return {
    titre: TITRES_RECU[natureRecu(fiche)],
    declaration: declarationRecu(fiche, { ...parties, signataire: ligneSignataire(contexte.structure), devise }),
    ...(mention ? { mentionForte: mention } : {}),
    ...(estStatutAnnule(fiche.statut) ? { filigrane: FILIGRANE_ANNULE } : {}),
    entetes: ['Rubrique', 'Information'],
    lignes,
    largeursColonnes: ['34%', '66%'],
  };
}

function demandeTableau(contexte: ContexteDocument, fiches: readonly Fiche[], orientation: Orientation) {
  const { module, structure, preferences } = contexte;
  const reglage = (ligneId: string, cle: string, type: string) => alignementEffectif(preferences, ligneId, cle, type);
  const champs = new Map(module.champs.map((champ) => [champ.cle, champ]));
  const colonnes = colonnesDocument(module, orientation).map((cle) => ({ cle, champ: champs.get(cle), type: champs.get(cle)?.type ?? '' }));
  const alignementsEntetes = colonnes.map(({ cle, type }) => reglage(LIGNE_EN_TETE, cle, type));
  const cellule = (fiche: Fiche, cle: string, champ: DefinitionChamp | undefined) => {
    const valeur = fiche[cle];
    if (champ && estMontant(cle, champ.type)) return formaterMontant(valeur ?? 0, structure.devise);
    return texteValeur(valeur);
  };
  return {
    entetes: colonnes.map(({ cle, champ }) => champ?.libelle ?? cle),
    lignes: fiches.map((fiche) => colonnes.map(({ cle, champ }) => cellule(fiche, cle, champ))),
    alignements: alignementsEntetes.map((reglageEntete) => reglageEntete.h),
    alignementsEntetes,
    alignementsCellules: fiches.map((fiche) => colonnes.map(({ cle, type }) => reglage(texteValeur(fiche.id), cle, type))),
    densiteTableau: preferences.densiteGlobale,
  };
}

/** The request for one record sheet (type `fiche`, one record) or a table of records. */
export function construireDocument(
  contexte: ContexteDocument,
  fiches: readonly Fiche[],
  titre: string,
  orientation: Orientation,
  typeDocument: 'fiche' | 'liste',
  signable = true,
): DemandeDocument {
  const unique = fiches.length === 1 ? fiches[0] : undefined;
  const ref = unique ? reference(contexte.module, unique) : undefined;
  // Every rendering (preview, PDF, print) shows the title: the period goes with it.
  const titreComplet = typeDocument === 'liste' && contexte.periode ? `${titre} · ${contexte.periode}` : titre;
  const commun = { titre: titreComplet, dateDocument: dateDuJour(), structure: contexte.structure, signable, orientation, typeDocument, ...(ref === undefined ? {} : { reference: ref }) };
  if (typeDocument === 'fiche' && unique && contexte.module.id === 'module3') {
    const recu = demandeRecu(contexte, unique);
    return { ...commun, ...recu, alignements: recu.entetes.map(() => 'left' as const) };
  }
  if (typeDocument === 'fiche' && unique) {
    const fiche = demandeFiche(contexte, unique, orientation);
    return { ...commun, ...fiche, alignements: fiche.entetes.map(() => 'left' as const) };
  }
  return { ...commun, ...demandeTableau(contexte, fiches, orientation) };
}
