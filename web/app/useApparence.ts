// Applies the colour theme and the form display preferences of the current
// layout and account to the root element.
import { useCallback, useEffect, useState } from 'react';
import {
  ecrireAffichage,
  ecrireTheme,
  lireAffichage,
  lireTheme,
  type AffichageFormulaire,
  type Theme,
} from './preferences';

export interface Apparence {
  theme: Theme;
  basculerTheme: () => void;
  affichage: AffichageFormulaire;
  changerAffichage: (affichage: AffichageFormulaire) => void;
}

export function useApparence(telephone: boolean, compteId?: string): Apparence {
  const [theme, setTheme] = useState<Theme>(() => lireTheme(localStorage, compteId));
  const [affichage, setAffichage] = useState(() => lireAffichage(localStorage, telephone, compteId));

  useEffect(() => setTheme(lireTheme(localStorage, compteId)), [compteId]);
  useEffect(() => setAffichage(lireAffichage(localStorage, telephone, compteId)), [telephone, compteId]);

  useEffect(() => {
    document.documentElement.setAttribute('data-theme', theme);
  }, [theme]);

  useEffect(() => {
    const racine = document.documentElement.style;
    racine.setProperty('--korval-field-height', `${affichage.hauteurChampPx}px`);
    racine.setProperty('--korval-label-gap', `${affichage.espacementLibellePx}px`);
  }, [affichage]);

  const basculerTheme = useCallback(() => {
    setTheme((avant) => {
      const suivant: Theme = avant === 'sombre' ? 'clair' : 'sombre';
      ecrireTheme(localStorage, suivant, compteId);
      return suivant;
    });
  }, [compteId]);

  const changerAffichage = useCallback(
    (nouvel: AffichageFormulaire) => setAffichage(ecrireAffichage(localStorage, telephone, nouvel, compteId)),
    [telephone, compteId],
  );

  return { theme, basculerTheme, affichage, changerAffichage };
}
