// How an audit journal entry and a verification read on screen.
import type { ResultatVerification } from '../db/journal';

export const empreinteCourte = (hash: string) => hash.slice(0, 12);

export function texteVerification(resultat: ResultatVerification): string {
  return resultat.intact
    ? `Chaîne SHA-256 intacte (${resultat.total} entrées).`
    : `Anomalie détectée à l'index ${resultat.anomalieIndex ?? 0}.`;
}
