// The owner's data pushed to the host: the whole snapshot when sharing starts (or
// when the host may have missed something), then only what changed since the last
// push, and nothing while nothing changes. One push at a time, in order.
import { prendreChangements, toutRenvoyer } from '../../db/suivi-changements';
import { lire_changements_instantane, lire_donnees_instantane } from './stockage-wifi';
import { pousserInstantane } from './commandes-wifi';
import { construireInstantane, construireInstantanePartiel } from './instantane';

let precedente: Promise<void> = Promise.resolve();

async function pousser(): Promise<void> {
  const changements = prendreChangements();
  try {
    if (changements.tout) await pousserInstantane(construireInstantane(await lire_donnees_instantane()));
    else if (changements.equipe || changements.fiches.size > 0)
      await pousserInstantane(construireInstantanePartiel(await lire_changements_instantane(changements)));
  } catch (erreur) {
    toutRenvoyer();
    throw erreur;
  }
}

export function pousserChangements(): Promise<void> {
  const suite = precedente.then(pousser);
  precedente = suite.catch(() => undefined);
  return suite;
}

/** The whole snapshot that starts sharing: later pushes send what changed after it. */
export async function instantaneDeDepart(): Promise<string> {
  prendreChangements();
  return construireInstantane(await lire_donnees_instantane());
}
