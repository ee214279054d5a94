// What another screen asks of a module it opens: a record's sheet, a new record
// already filled, or the list narrowed to some records. Taken once by the module view.
import type { Fiche } from '../domaine/types';

export type IntentionModule =
  | { readonly type: 'ouvrir'; readonly id: string }
  | { readonly type: 'nouvelle'; readonly valeurs: Fiche }
  | { readonly type: 'restreindre'; readonly ids: readonly string[]; readonly libelle: string };
