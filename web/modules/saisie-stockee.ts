// The kept edits of each account in web storage, so that they outlive a reload or
// a closed window. What comes back from storage is checked like any outside data:
// an unreadable entry counts as none.
import { moduleParId } from '../domaine/catalogue';
import type { SaisieConservee } from './saisie-conservee';
import { ficheSimple } from '../domaine/valeurs-fiche';

const PREFIXE = 'korval-saisie-';

const estObjet = (valeur: unknown): valeur is Record<string, unknown> =>
  typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

/** The kept edits a stored text holds, or null when it holds none that a form could reopen. */
export function lireSaisie(texte: string | null): SaisieConservee | null {
  let lue: unknown;
  try {
    lue = JSON.parse(texte ?? 'null');
  } catch {
    return null;
  }
  if (!estObjet(lue) || !estObjet(lue.valeurs) || typeof lue.formation !== 'boolean') return null;
  const module = moduleParId(String(lue.moduleId));
  const { idEdite, versionOuverte } = lue;
  if (!module || (idEdite !== null && typeof idEdite !== 'string')) return null;
  if (versionOuverte !== undefined && typeof versionOuverte !== 'number') return null;
  return { moduleId: module.id, formation: lue.formation, valeurs: ficheSimple(lue.valeurs), idEdite, versionOuverte };
}

/** Every account's kept edits found in storage, by account id. */
export function lireSaisiesStockees(): Map<string, SaisieConservee> {
  const saisies = new Map<string, SaisieConservee>();
  try {
    for (let i = 0; i < localStorage.length; i += 1) {
      const cle = localStorage.key(i);
      if (!cle?.startsWith(PREFIXE)) continue;
      const saisie = lireSaisie(localStorage.getItem(cle));
      if (saisie) saisies.set(cle.slice(PREFIXE.length), saisie);
    }
  } catch {
    // Storage refused (private mode, policy): nothing was kept.
  }
  return saisies;
}

/** Stores or, with null, removes an account's kept edits; a storage failure keeps them in memory only. */
export function stockerSaisie(compteId: string, saisie: SaisieConservee | null): void {
  try {
    if (saisie) localStorage.setItem(PREFIXE + compteId, JSON.stringify(saisie));
    else localStorage.removeItem(PREFIXE + compteId);
  } catch {
    // Full or refused storage: the edits still hold until the window closes.
  }
}
