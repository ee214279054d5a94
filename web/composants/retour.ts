// The back request: what it acts on first.

export const EVENEMENT_RETOUR = 'korval-back';
export const EVENEMENT_RETOUR_CALENDRIER = 'korval-back-cal';
export const EVENEMENT_RETOUR_MODULE = 'korval-back-module';

export interface EtatRetour {
  calendrierOuvert: boolean;
  dialogueProtection: boolean;
  dialogueSauvegarde: boolean;
  conflitsEnAttente: boolean;
  tiroirOuvert: boolean;
}

export type EtapeRetour =
  | 'calendrier'
  | 'dialogue-protection'
  | 'dialogue-sauvegarde'
  | 'conflits'
  | 'tiroirs'
  | 'module-puis-historique';

/** The first thing a back request closes, in priority order. */
export function etapeRetour(etat: EtatRetour): EtapeRetour {
  if (etat.calendrierOuvert) return 'calendrier';
  if (etat.dialogueProtection) return 'dialogue-protection';
  if (etat.dialogueSauvegarde) return 'dialogue-sauvegarde';
  if (etat.conflitsEnAttente) return 'conflits';
  if (etat.tiroirOuvert) return 'tiroirs';
  return 'module-puis-historique';
}

/** Asks for a back step (header buttons, the context bar's "Retour"). */
export function demanderRetour(): void {
  window.dispatchEvent(new Event(EVENEMENT_RETOUR));
}
