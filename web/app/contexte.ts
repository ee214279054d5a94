// What every part of the main shell reads: the session, rights, identity,
// layout, appearance and navigation.
import { createContext, useContext } from 'react';
import type { Structure } from '../documents/identite';
import type { Compte } from '../security/compte';
import type { Droits } from '../security/droits';
import type { Apparence } from './useApparence';
import type { EtatDisposition } from './useDisposition';
import type { Navigation } from './useNavigation';

export interface ContexteCoquille {
  compte: Compte;
  droits: Droits;
  structure: Structure;
  modeCollaborateur: boolean;
  disposition: EtatDisposition;
  apparence: Apparence;
  navigation: Navigation;
  verrouiller: () => void;
}

export const Coquille = createContext<ContexteCoquille | null>(null);

export function useCoquille(): ContexteCoquille {
  const contexte = useContext(Coquille);
  if (!contexte) throw new Error('Composant hors de la coquille principale');
  return contexte;
}
