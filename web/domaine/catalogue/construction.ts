// Builders for the fields and indicators that the five modules share in shape:
// every module has a generated code, dates, a quantity × unit price total with
// the amount paid and the balance, one status, observations, and indicators
// built from them.
import { genererCode } from '../codes';
import { dateDuJour } from '../dates';
import { montantTotal, resteAPayer } from '../formules';
import type { DefinitionChamp, DefinitionIndicateur, DefinitionModule } from '../types';
import { indicateursComptes, indicateursMontants, type SensSolde } from './indicateurs';

const court = (estCourt: boolean) => (estCourt ? { court: true } : {});

export function champCode(cle: string, libelle: string, prefixe: string): DefinitionChamp {
  return { cle, libelle, type: 'texte', obligatoire: true, court: true, auto: () => genererCode(prefixe) };
}

export function champDate(cle: string, libelle: string): DefinitionChamp {
  return { cle, libelle, type: 'date', obligatoire: true, court: true, auto: () => dateDuJour() };
}

export function champTexte(cle: string, libelle: string, estCourt = false): DefinitionChamp {
  return { cle, libelle, type: 'texte', obligatoire: true, ...court(estCourt) };
}

export function champChoix(
  cle: string,
  libelle: string,
  options: readonly string[],
  estCourt = false,
): DefinitionChamp {
  return { cle, libelle, type: 'select', obligatoire: true, ...court(estCourt), options };
}

export interface LibellesFinanciers {
  quantite: string;
  prixUnitaire: string;
  montantTotal: string;
  montantVerse: string;
  resteAPayer: string;
}

/** quantite, prix_unitaire, montant_total, montant_verse, reste_a_payer, in that order. */
export function champsFinanciers(libelles: LibellesFinanciers): DefinitionChamp[] {
  return [
    { cle: 'quantite', libelle: libelles.quantite, type: 'entier', obligatoire: true, court: true },
    { cle: 'prix_unitaire', libelle: libelles.prixUnitaire, type: 'montant', obligatoire: true, court: true },
    { cle: 'montant_total', libelle: libelles.montantTotal, type: 'calcule', court: true, calcule: montantTotal },
    { cle: 'montant_verse', libelle: libelles.montantVerse, type: 'montant', obligatoire: true, court: true },
    { cle: 'reste_a_payer', libelle: libelles.resteAPayer, type: 'calcule', court: true, calcule: resteAPayer },
  ];
}

export function champStatut(libelle: string, options: readonly string[]): DefinitionChamp {
  return { cle: 'statut', libelle, type: 'statut', obligatoire: true, court: true, options };
}

export function champObservations(libelle: string): DefinitionChamp {
  return { cle: 'observations', libelle, type: 'textarea' };
}

type DescriptionModule = Omit<DefinitionModule, 'indicateurs' | 'documents'> & {
  readonly document: { readonly id: string; readonly nom: string };
  /** Whom the balance is owed to: the landlord collects it, or he pays it. */
  readonly solde: SensSolde;
  /** The amount indicators, when a total and a balance alone would mislead. */
  readonly montants?: (sens: SensSolde) => DefinitionIndicateur[];
};

/** A module definition whose indicators follow from its fields. */
export function definirModule(description: DescriptionModule): DefinitionModule {
  const { document, solde, montants, ...module } = description;
  const libelleTotal = module.champs.find((champ) => champ.cle === 'montant_total')?.libelle ?? '';
  const premierStatut = module.champs.find((champ) => champ.type === 'statut')?.options?.[0] ?? '';
  return {
    ...module,
    indicateurs: [
      ...(montants ? montants(solde) : indicateursMontants(libelleTotal, solde)),
      ...indicateursComptes(module.nomCourt, premierStatut),
    ],
    documents: [{ ...document, format: 'A4', signable: true }],
  };
}
