// How the collaborator client reads the host's answer to one mutation.
import type { Fiche } from '../../domaine/types';
import type { EntreeFile, ReponseHote } from './types';

export type IssueMutation =
  | { type: 'ok'; record: Fiche | null }
  | { type: 'hors-ligne' }
  | { type: 'session-finie'; message: string }
  | { type: 'conflit'; current: Fiche }
  | { type: 'refus'; message: string };

const estObjet = (valeur: unknown): valeur is Fiche => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);
const texte = (valeur: unknown): string => (typeof valeur === 'string' ? valeur : '');

function messageRefus(reponse: ReponseHote): string {
  const erreur = texte(reponse.corps?.erreur);
  if (erreur) return erreur;
  if (reponse.statut === 403) return 'Action refusée pour votre rôle.';
  if (reponse.statut === 409) return 'Conflit de version.';
  return "Action refusée par l'appareil maître.";
}

/**
 * No answer, a server error (the host's 503 when it is busy) or an unreadable
 * body: the change was not taken and stays queued. Only refusals and conflicts
 * are final.
 */
export function issueMutation(entree: EntreeFile, reponse: ReponseHote | null): IssueMutation {
  if (!reponse || reponse.statut >= 500 || !reponse.corps) return { type: 'hors-ligne' };
  const { statut, corps } = reponse;
  if (statut === 401) return { type: 'session-finie', message: texte(corps.erreur) || 'Session révoquée ou expirée.' };
  if (statut === 409 && entree.type === 'upsert' && estObjet(corps.current)) return { type: 'conflit', current: corps.current };
  if (statut >= 200 && statut < 300 && corps.ok === true) return { type: 'ok', record: estObjet(corps.record) ? corps.record : null };
  return { type: 'refus', message: messageRefus(reponse) };
}
