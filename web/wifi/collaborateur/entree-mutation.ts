// The queue entries that the module screens make in collaborator mode.
import type { Fiche } from '../../domaine/types';
import type { EntreeFile } from './types';

const texteNonVide = (valeur: unknown): valeur is string => typeof valeur === 'string' && valeur !== '';

/**
 * Saving a form: the record completed with its metadata. `versionOuverte` is the
 * version the form was opened on, absent for a new record (then no base version
 * is sent, so a new record can never be refused as a conflict).
 */
export function entreeEnregistrement(
  table: string,
  valeurs: Fiche,
  versionOuverte: number | undefined,
  maintenant: string,
  uuid: () => string,
): EntreeFile {
  const record: Fiche = {
    ...valeurs,
    id: texteNonVide(valeurs.id) ? valeurs.id : uuid(),
    op_uuid: texteNonVide(valeurs.op_uuid) ? valeurs.op_uuid : uuid(),
    version_enregistrement: (versionOuverte ?? 0) + 1,
    cree_le: texteNonVide(valeurs.cree_le) ? valeurs.cree_le : maintenant,
    modifie_le: maintenant,
    est_formation: false,
    est_exemple: false,
  };
  return {
    op_uuid: String(record.op_uuid),
    type: 'upsert',
    table,
    record,
    ...(versionOuverte === undefined ? {} : { base_version: versionOuverte }),
    cree_le: maintenant,
  };
}

export function entreeSuppression(table: string, id: string, maintenant: string, uuid: () => string): EntreeFile {
  return { op_uuid: uuid(), type: 'delete', table, id, cree_le: maintenant };
}
