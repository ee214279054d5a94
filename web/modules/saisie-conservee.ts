// An open form's unsaved edits, kept when the session locks or the page goes away
// so that the same account finds them again.
import type { Fiche, IdModule } from '../domaine/types';

export interface EtatSaisie {
  valeurs: Fiche;
  /** The edited record's id; none for a new record. */
  idEdite: string | null;
  /** The edited record's version when the form opened (a collaborator's save sends it). */
  versionOuverte: number | undefined;
}

export interface SaisieConservee extends EtatSaisie {
  moduleId: IdModule;
  formation: boolean;
}

/** Both edit the same record (or both a new record of the same module and mode). */
export const memeFiche = (a: SaisieConservee, b: SaisieConservee) =>
  a.moduleId === b.moduleId && a.formation === b.formation && a.idEdite === b.idEdite;

/** Gives the open form's edits when it holds unsaved changes, else null. */
export type LecteurSaisie = () => SaisieConservee | null;

/** What the module view is given to keep its form's edits and have them offered back. */
export interface ConservationSaisie {
  /** Registers the form's reader, again at each change of its edits (null when the view goes away). */
  suivre: (lecteur: LecteurSaisie | null) => void;
  /** Edits to reopen in the form when the view opens, once. */
  reprise: SaisieConservee | null;
  repriseFaite: () => void;
}

/** The shell's view of the edits kept for the signed-in account. */
export interface SaisiesCompte {
  suivre: (lecteur: LecteurSaisie | null) => void;
  conservee: SaisieConservee | null;
  oublier: () => void;
}
