// Where the module view's saves and deletions go: the local database, or, in a
// collaborator's browser outside training, the owner's host as mutations.
import { enregistrer_fiche, supprimer_fiches } from '../db/fiches';
import { lire_fiche } from '../wifi/proprietaire/stockage-wifi';
import { nouvelUuid } from '../security/uuid';
import { entreeEnregistrement, entreeSuppression } from '../wifi/collaborateur/entree-mutation';
import type { AccesCollaborateur } from '../wifi/collaborateur/types';
import type { Conflit } from '../wifi/collaborateur/types';
import { EVENEMENT_CONFLIT_LOCAL } from '../wifi/proprietaire/evenements';
import { MESSAGE_CODE_PRIS } from '../domaine/codes';
import { FicheRefusee } from '../domaine/limites-fiche';
import { codeDejaPris } from '../domaine/numerotation';
import type { Fiche } from '../domaine/types';

export type ResultatEcriture =
  | { ok: true; fiche: Fiche; horsLigne?: boolean | undefined; message?: string | undefined }
  | { ok: false; message: string; conflit?: boolean };

export interface EcritureFiches {
  enregistrer: (fiche: Fiche, versionOuverte: number | undefined) => Promise<ResultatEcriture>;
  /** Resolves with the failure message, or null when every id was deleted (or queued). */
  supprimer: (ids: readonly string[]) => Promise<string | null>;
}

export function ecritureFiches(table: string, identifiant: string, formation: boolean, collaborateur?: AccesCollaborateur): EcritureFiches {
  if (collaborateur && !formation) return ecritureWifi(table, collaborateur);
  return {
    enregistrer: async (fiche, versionOuverte) => {
      const conflit = formation ? null : await conflitSurVersion(table, fiche, versionOuverte);
      if (conflit) {
        window.dispatchEvent(new CustomEvent(EVENEMENT_CONFLIT_LOCAL, { detail: conflit }));
        return { ok: false, conflit: true, message: 'Conflit détecté : choisissez la version dans la fenêtre de résolution.' };
      }
      try {
        return { ok: true, fiche: await enregistrer_fiche(table, fiche, identifiant, formation) };
      } catch (erreur) {
        // A record refused for what it holds says why: the user can fix it.
        if (erreur instanceof FicheRefusee) return { ok: false, message: erreur.message };
        throw erreur;
      }
    },
    supprimer: async (ids) => {
      await supprimer_fiches(table, ids, identifiant);
      return null;
    },
  };
}

function ecritureWifi(table: string, { envoyer, tables }: AccesCollaborateur): EcritureFiches {
  return {
    enregistrer: async (fiche, versionOuverte) => {
      if (codeDejaPris(table, fiche, tables[table] ?? [])) return { ok: false, message: MESSAGE_CODE_PRIS };
      const entree = entreeEnregistrement(table, fiche, versionOuverte, new Date().toISOString(), nouvelUuid);
      const resultat = await envoyer(entree);
      if (resultat.ok)
        return { ok: true, fiche: resultat.record ?? entree.record ?? fiche, horsLigne: resultat.horsLigne === true, message: resultat.message || undefined };
      if (resultat.conflit) return { ok: false, conflit: true, message: resultat.message || 'Conflit détecté : choisissez la version dans la fenêtre de résolution.' };
      return { ok: false, message: resultat.message || "Enregistrement refusé par l'appareil maître." };
    },
    supprimer: async (ids) => {
      for (const id of ids) {
        const resultat = await envoyer(entreeSuppression(table, id, new Date().toISOString(), nouvelUuid));
        if (!resultat.ok) return resultat.message || "Suppression refusée par l'appareil maître.";
      }
      return null;
    },
  };
}

/**
 * On the owner's device, a form opened on a version that has since been
 * overtaken (a collaborator's change pulled meanwhile) is not saved over it:
 * both versions go to the conflict dialog.
 */
async function conflitSurVersion(table: string, fiche: Fiche, versionOuverte: number | undefined): Promise<Conflit | null> {
  if (versionOuverte === undefined || typeof fiche.id !== 'string') return null;
  const stockee = await lire_fiche(table, fiche.id);
  if (!stockee || (Number(stockee.version_enregistrement) || 1) <= versionOuverte) return null;
  return { id: fiche.id, table, local: { ...stockee, ...fiche, version_enregistrement: versionOuverte }, distant: stockee, source: 'wifi' };
}
