// Checks made when a record form is submitted, field by field in field order;
// a field gets at most one error.
import { formaterSaisieNombre, NOMBRE_MAX } from './montants';
import { erreurNombre, reglesChamp } from './saisie-nombre';
import { validerDateFr } from './dates';
import type { DefinitionChamp, DefinitionModule, Fiche } from './types';
import { nombreValeur, texteValeur } from './valeurs-fiche';

/** The error text under each field that has one, by field key. */
export type ErreursFiche = Record<string, string>;

const estVide = (valeur: unknown) => texteValeur(valeur).trim() === '';

function erreurChamp(champ: DefinitionChamp, valeur: unknown, devise: string, verse: boolean): string | undefined {
  // Computed fields are filled by their formula, never by the user.
  const requis = champ.obligatoire === true && (champ.requisSiVerse !== true || verse);
  if (requis && champ.type !== 'calcule' && estVide(valeur))
    return `Le champ « ${champ.libelle} » est obligatoire.`;
  if (estVide(valeur)) return undefined;
  if (champ.type === 'date') {
    const validation = validerDateFr(texteValeur(valeur));
    return validation.valide ? undefined : validation.erreur;
  }
  if ((champ.type === 'entier' || champ.type === 'montant') && nombreValeur(valeur) < 0)
    return `Le champ « ${champ.libelle} » ne peut pas être négatif.`;
  const regles = reglesChamp(champ.type, devise);
  if (regles) return erreurNombre(valeur, regles);
  // A quantity and a price each within limits can still multiply past them.
  if (champ.type === 'calcule' && Math.abs(nombreValeur(valeur)) > NOMBRE_MAX)
    return `« ${champ.libelle} » dépasse ${formaterSaisieNombre(NOMBRE_MAX, false)} : réduire la quantité ou le prix.`;
  return undefined;
}

/** The form's errors, amounts read in the organisation's currency; an empty object lets the record be saved. */
export function validerFiche(module: DefinitionModule, valeurs: Fiche, devise = 'FCFA'): ErreursFiche {
  const erreurs: ErreursFiche = {};
  const verse = nombreValeur(valeurs.montant_verse) > 0;
  for (const champ of module.champs) {
    const erreur = erreurChamp(champ, valeurs[champ.cle], devise, verse);
    if (erreur !== undefined) erreurs[champ.cle] = erreur;
  }
  return erreurs;
}
