// The shell's training flag and its two operations. The flag lives in the main
// shell only: a lock or a new sign-in unmounts the shell and starts in normal mode.
import { useCallback, useState } from 'react';
import type { IdModule } from '../domaine/types';
import type { Navigation } from './useNavigation';

export interface ModeFormation {
  actif: boolean;
  /** Turns training on and opens the module on its list (after the unsaved-changes dialog). */
  entrainerSur: (moduleId: IdModule) => void;
  /** Turns training off; a module on screen reopens on its list, any other screen stays. */
  quitter: () => void;
}

export function useModeFormation(navigation: Navigation): ModeFormation {
  const [actif, setActif] = useState(false);
  const { garder, ouvrirModule } = navigation;

  const entrainerSur = useCallback(
    (moduleId: IdModule) =>
      garder(() => {
        setActif(true);
        ouvrirModule(moduleId);
      }),
    [garder, ouvrirModule],
  );

  const quitter = useCallback(() => garder(() => setActif(false)), [garder]);

  return { actif, entrainerSur, quitter };
}
