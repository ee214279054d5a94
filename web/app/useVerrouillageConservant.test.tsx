import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SaisieConservee } from '../modules/saisie-conservee';
import { useVerrouillageConservant } from './useVerrouillageConservant';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let conteneur: HTMLDivElement;
let racine: Root;
let courant: ReturnType<typeof useVerrouillageConservant>;
const verrouiller = vi.fn();

function Sonde({ compteId }: { compteId: string }) {
  courant = useVerrouillageConservant(compteId, verrouiller);
  return null;
}
const afficher = (compteId: string) => act(() => racine.render(<Sonde compteId={compteId} />));

const saisie = (nom: string, idEdite = 'bail-1'): SaisieConservee => ({
  moduleId: 'module2',
  formation: false,
  valeurs: { locataire_nom: nom },
  idEdite,
  versionOuverte: 3,
});

/** Closing the application and starting it again: only web storage remains. */
function redemarrer(compteId: string) {
  act(() => racine.unmount());
  racine = createRoot(conteneur);
  afficher(compteId);
}

beforeEach(() => {
  localStorage.clear();
  conteneur = document.createElement('div');
  racine = createRoot(conteneur);
  verrouiller.mockReset();
});
afterEach(() => act(() => racine.unmount()));

describe('saisies gardées au verrouillage', () => {
  it('garde la saisie du compte qui verrouille, pour lui seul, jusqu’à ce qu’il la reprenne ou l’abandonne', () => {
    afficher('a');
    let ouverte: SaisieConservee | null = saisie('Awa');
    courant.saisies!.suivre(() => ouverte);
    act(() => courant.verrouiller('raison'));
    expect(verrouiller).toHaveBeenCalledWith('raison');

    afficher('b');
    expect(courant.saisies!.conservee).toBeNull();
    // Another account locking with no form open leaves the first one's edits alone.
    ouverte = null;
    act(() => courant.verrouiller('raison'));

    afficher('a');
    expect(courant.saisies!.conservee).toEqual(saisie('Awa'));
    act(() => courant.saisies!.oublier());
    expect(courant.saisies!.conservee).toBeNull();
  });

  it('remplace une saisie gardée par la suivante du même compte', () => {
    afficher('a');
    courant.saisies!.suivre(() => saisie('Awa'));
    act(() => courant.verrouiller('raison'));
    courant.saisies!.suivre(() => saisie('Awa Mabiala'));
    act(() => courant.verrouiller('raison'));
    expect(courant.saisies!.conservee?.valeurs).toEqual({ locataire_nom: 'Awa Mabiala' });
  });
});

describe('saisies gardées d’un démarrage au suivant', () => {
  it('la saisie notée à chaque changement revient après un redémarrage, au même compte seulement', () => {
    afficher('a');
    let ouverte = saisie('Awa');
    courant.saisies!.suivre(() => ouverte);
    ouverte = saisie('Awa Mabiala');
    courant.saisies!.suivre(() => ouverte);
    redemarrer('b');
    expect(courant.saisies!.conservee).toBeNull();
    redemarrer('a');
    expect(courant.saisies!.conservee).toEqual(saisie('Awa Mabiala'));
  });

  it.each(['pagehide', 'beforeunload'])('la page qui s’en va (%s) écrit la dernière frappe', (evenement) => {
    afficher('a');
    let ouverte = saisie('Awa');
    courant.saisies!.suivre(() => ouverte);
    ouverte = saisie('Awa M');
    window.dispatchEvent(new Event(evenement));
    redemarrer('a');
    expect(courant.saisies!.conservee?.valeurs).toEqual({ locataire_nom: 'Awa M' });
  });

  it('un formulaire refermé sans verrouillage n’est plus proposé, ce que le verrouillage a gardé le reste', () => {
    afficher('a');
    courant.saisies!.suivre(() => saisie('Abandonnée'));
    courant.saisies!.suivre(null);
    redemarrer('a');
    expect(courant.saisies!.conservee).toBeNull();

    courant.saisies!.suivre(() => saisie('Gardée'));
    act(() => courant.verrouiller('raison'));
    // The view goes away with the lock.
    courant.saisies!.suivre(null);
    // Another record's form is started, then saved: the kept edits are still the ones offered.
    let ouverte: SaisieConservee | null = saisie('Autre', 'bail-2');
    courant.saisies!.suivre(() => ouverte);
    ouverte = null;
    courant.saisies!.suivre(() => ouverte);
    redemarrer('a');
    expect(courant.saisies!.conservee?.valeurs).toEqual({ locataire_nom: 'Gardée' });

    act(() => courant.saisies!.oublier());
    redemarrer('a');
    expect(courant.saisies!.conservee).toBeNull();
  });

  it('les modifications de la fiche même qui est proposée remplacent l’offre : enregistrées, plus rien à reprendre', () => {
    afficher('a');
    courant.saisies!.suivre(() => saisie('Gardée'));
    act(() => courant.verrouiller('raison'));
    courant.saisies!.suivre(null);
    let ouverte: SaisieConservee | null = saisie('Reprise à la main');
    act(() => courant.saisies!.suivre(() => ouverte));
    expect(courant.saisies!.conservee).toBeNull();
    ouverte = null;
    courant.saisies!.suivre(() => ouverte);
    redemarrer('a');
    expect(courant.saisies!.conservee).toBeNull();
  });
});
