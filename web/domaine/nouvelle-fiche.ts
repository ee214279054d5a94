import type { DefinitionModule, Fiche } from './types';
import { dateDuJour } from './dates';

/**
 * The values of a new record: each field's `auto` value; else today for a date;
 * else the first option of a choice or status; else the empty text.
 */
export function valeursParDefaut(module: DefinitionModule): Fiche {
  const fiche: Fiche = {};
  for (const champ of module.champs) {
    if (champ.auto) fiche[champ.cle] = champ.auto();
    else if (champ.type === 'date') fiche[champ.cle] = dateDuJour();
    else if ((champ.type === 'select' || champ.type === 'statut') && champ.options?.length)
      fiche[champ.cle] = champ.options[0];
    else fiche[champ.cle] = '';
  }
  return fiche;
}

/** A copy of the record with every computed field recomputed from it. */
export function avecChampsCalcules(module: DefinitionModule, fiche: Fiche): Fiche {
  const resultat = { ...fiche };
  for (const champ of module.champs) if (champ.calcule) resultat[champ.cle] = champ.calcule(resultat);
  return resultat;
}
