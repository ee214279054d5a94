// The one way the interface reaches the desktop host. The host injects a single
// function into its own window; its presence is the only sign that the page runs
// there (a plain browser or a collaborator's browser has none, and callers take
// their browser fallback).
import type { ArgumentsCommande, NomCommande, ResultatsCommandes } from './commandes';

/** Sends one command with its arguments as JSON text; resolves with the result's JSON text. */
export type FonctionPont = (commande: string, argumentsJson: string) => Promise<string>;

declare global {
  interface Window {
    korvalInvoquer?: FonctionPont;
  }
}

function fonctionPont(): FonctionPont | undefined {
  return typeof window !== 'undefined' && typeof window.korvalInvoquer === 'function'
    ? window.korvalInvoquer
    : undefined;
}

export function pontNatifDisponible(): boolean {
  return fonctionPont() !== undefined;
}

function texteErreur(erreur: unknown): string {
  if (typeof erreur === 'string') return erreur;
  if (erreur instanceof Error) return erreur.message;
  return String(erreur);
}

/** Runs a native command; rejects with an Error carrying the host's French text. */
export async function invoke<C extends NomCommande>(
  commande: C,
  args: ArgumentsCommande<C>,
): Promise<ResultatsCommandes[C]> {
  const pont = fonctionPont();
  if (!pont) throw new Error("Commande indisponible hors de l'application de bureau : " + commande);
  let texte: string;
  try {
    // Arguments travel as one JSON text so that the host sees them exactly as written.
    texte = await pont(commande, JSON.stringify(args));
  } catch (erreur) {
    throw new Error(texteErreur(erreur));
  }
  return JSON.parse(texte) as ResultatsCommandes[C];
}
