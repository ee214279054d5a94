// A record's code settled inside its save's transaction, against the stored
// records found through the code field's index (never the whole table).
import type { Table } from 'dexie';
import { CodeDejaUtilise, codesNumerotes, formaterCode, lireCode, prochainNumero } from '../domaine/codes';
import { cleCodeTable, codeAControler, codePrisPar, prefixeTable } from '../domaine/numerotation';
import type { Fiche } from '../domaine/types';

export interface Renumerotation {
  ancien: string;
  nouveau: string;
}

/** The owner's next code: the received code's prefix and year when it has them, else the module's prefix and this year. */
async function codeSuivant(fiches: Table<Fiche, string>, table: string, cle: string, recu: string): Promise<string> {
  const lu = lireCode(recu);
  const prefixe = lu?.prefixe ?? prefixeTable(table);
  const annee = lu?.annee ?? new Date().getFullYear();
  const memeSuite = await fiches.where(cle).startsWith(`${prefixe}-${annee}-`).toArray();
  return formaterCode(prefixe, annee, prochainNumero(codesNumerotes(memeSuite, cle), prefixe, annee));
}

/**
 * Settles the code `nouvelle` is stored with over `stockee` (trimmed). A code
 * another numbered record of the module holds is refused with `CodeDejaUtilise`;
 * a record received from a collaborator instead takes back the stored record's
 * code, or, when new, the owner's next number: the owner's device keeps the
 * sequence. Says what was renumbered, if anything.
 */
export async function attribuerCode(
  fiches: Table<Fiche, string>,
  table: string,
  nouvelle: Fiche,
  stockee: Fiche | undefined,
  recue: boolean,
): Promise<Renumerotation | null> {
  const cle = cleCodeTable(table);
  const code = codeAControler(cle, nouvelle, stockee);
  if (code === null) return null;
  nouvelle[cle] = code;
  if (!codePrisPar(cle, code, nouvelle.id, await fiches.where(cle).equals(code).toArray())) return null;
  if (!recue) throw new CodeDejaUtilise();
  const stocke = stockee?.[cle];
  const codeStocke = typeof stocke === 'string' ? stocke.trim() : '';
  const nouveau = codeStocke !== '' ? codeStocke : await codeSuivant(fiches, table, cle, code);
  nouvelle[cle] = nouveau;
  return { ancien: code, nouveau };
}
