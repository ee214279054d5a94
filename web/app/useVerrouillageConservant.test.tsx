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

const saisie = (nom: string): SaisieConservee => ({
  moduleId: 'module2',
  formation: false,
  valeurs: { locataire_nom: nom },
  idEdite: 'bail-1',
  versionOuverte: 3,
});

beforeEach(() => {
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
