import { afterEach, describe, expect, it, vi } from 'vitest';
import { EVENEMENT_FERMETURE, installerGardeFermeture } from './garde-fermeture';

let retirer = () => {};
afterEach(() => retirer());

/** Dispatches the event as the host or the browser would; true when nothing cancelled it. */
const envoyer = (type: string) => window.dispatchEvent(new Event(type, { cancelable: true }));

describe('fermeture de la fenêtre', () => {
  it.each([
    // [event, unsaved edits, desktop window, let through, asked]
    [EVENEMENT_FERMETURE, true, true, false, true],
    [EVENEMENT_FERMETURE, false, true, true, false],
    [EVENEMENT_FERMETURE, true, false, false, true],
    ['beforeunload', true, false, false, false],
    ['beforeunload', false, false, true, false],
    // The desktop host asks through its own event: no second warning.
    ['beforeunload', true, true, true, false],
  ])('%s, modifiée %s, bureau %s → laissée passer %s, question %s', (type, modifiee, natif, passe, demandee) => {
    const demander = vi.fn();
    retirer = installerGardeFermeture({ modifiee: () => modifiee, natif, demander });
    expect(envoyer(type)).toBe(passe);
    expect(demander).toHaveBeenCalledTimes(demandee ? 1 : 0);
  });

  it('n’écoute plus une fois retirée', () => {
    const demander = vi.fn();
    installerGardeFermeture({ modifiee: () => true, natif: false, demander })();
    expect(envoyer(EVENEMENT_FERMETURE)).toBe(true);
    expect(envoyer('beforeunload')).toBe(true);
    expect(demander).not.toHaveBeenCalled();
  });
});
