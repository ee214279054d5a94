// The database operations a pull cycle applies collaborators' changes with.
import { enregistrer_fiche_recue, supprimer_fiches } from '../../db/fiches';
import { lire_fiche } from './stockage-wifi';
import type { OperationsTirage } from './application-tirage';

export const OPERATIONS_TIRAGE: OperationsTirage = {
  lire: lire_fiche,
  enregistrer: enregistrer_fiche_recue,
  supprimer: (table, id, utilisateur) => supprimer_fiches(table, [id], utilisateur),
};
