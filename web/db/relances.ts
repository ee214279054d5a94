// Reminders sent to late tenants: each one journaled ("relance", the lease's code),
// and the latest date per lease kept under `relances` of `parametres` so the ledger
// reads it in one request rather than by searching the journal.
import { db } from './base';
import { journaliser } from './journal';

const CLE_RELANCES = 'relances';

/** The latest reminder's ISO date of each lease code. */
export async function lire_relances(): Promise<Readonly<Record<string, string>>> {
  const ligne = await db.parametres.get(CLE_RELANCES);
  const valeur = ligne?.valeur;
  if (typeof valeur !== 'object' || valeur === null) return {};
  return Object.fromEntries(Object.entries(valeur).filter((entree): entree is [string, string] => typeof entree[1] === 'string'));
}

/** Records a reminder to the lease `codeBail` on `date` (ISO), with its journal entry, together. */
export function noter_relance(utilisateur: string, codeBail: string, date: string, details: string): Promise<void> {
  return db.transaction('rw', [db.parametres, db.journal], async () => {
    const relances = { ...(await lire_relances()), [codeBail]: date };
    await db.parametres.put({ cle: CLE_RELANCES, valeur: relances });
    await journaliser(utilisateur, 'relance', codeBail, details);
  });
}
