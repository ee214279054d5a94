// Closing the real window with a form holding unsaved edits: the page asks first,
// "Annuler" keeps the window and the edits, "Quitter sans enregistrer" closes it,
// and the next start offers the edits back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { environnement, maisonTemporaire, ORIGINE, pause, PILOTABLE, TITRE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';
import * as x11 from './x11.mjs';

// The field's value once the form shows it (null while it does not).
async function valeurDuChamp(session, delaiMs = 10000) {
  const fin = Date.now() + delaiMs;
  let valeur = null;
  while (valeur === null && Date.now() < fin) {
    ({ ok: valeur } = await session.executer(
      `return document.querySelector('${id('champ-designation_bien')}')?.value ?? null;`,
    ));
    if (valeur === null) await pause(100);
  }
  return valeur;
}

async function attendreFermeture(delaiMs = 10000) {
  const fin = Date.now() + delaiMs;
  while (Date.now() < fin) {
    if ((await x11.fenetresNommees(TITRE)).length === 0) return true;
    await pause(100);
  }
  return false;
}

test('fermer avec une saisie non enregistrée demande d’abord, puis la saisie revient au démarrage suivant', async () => {
  const env = environnement(await maisonTemporaire());
  const premiere = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await creerProprietaire(premiere);
    await premiere.cliquer(id('nav-module1'));
    await premiere.cliquer(id('ajouter-module1'));
    await premiere.saisir(id('champ-designation_bien'), 'Studio Bacongo');
    const fenetre = await x11.attendreFenetre(TITRE);

    await x11.fermer(fenetre);
    await premiere.attendreTexte(id('modal-fermeture'), /Quitter sans enregistrer \?/);
    await premiere.cliquer(id('btn-annuler-fermeture'));
    await pause(500);
    assert.deepEqual(await x11.fenetresNommees(TITRE), [fenetre]);
    assert.equal(await valeurDuChamp(premiere), 'Studio Bacongo');

    await x11.fermer(fenetre);
    await premiere.attendreTexte(id('modal-fermeture'), /Quitter sans enregistrer \?/);
    // Clicked from the page itself, after the script returns: the window goes away
    // under the click, which WebDriver would report as a failed command.
    await premiere.executer(
      `setTimeout(() => document.querySelector('${id('btn-quitter-sans-enregistrer')}').click(), 50); return true;`,
    );
    assert.ok(await attendreFermeture(), 'la fenêtre reste ouverte après « Quitter sans enregistrer »');
  } finally {
    await premiere.fermer();
  }

  const seconde = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await seconde.naviguer(ORIGINE + 'index.html');
    await seconde.saisir(id('login-pin'), '135790');
    await seconde.cliquer(id('bouton-deverrouiller'));
    await seconde.attendreTexte(id('offre-reprise-saisie'), /Saisie non enregistrée conservée/);
    await seconde.cliquer(id('btn-reprendre-saisie'));
    assert.equal(await valeurDuChamp(seconde), 'Studio Bacongo');
  } finally {
    await seconde.fermer();
  }
});

test('sans saisie en cours, la fenêtre se ferme tout de suite', async () => {
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(await maisonTemporaire()) });
  try {
    await creerProprietaire(session);
    await x11.fermer(await x11.attendreFenetre(TITRE));
    assert.ok(await attendreFermeture(), 'la fenêtre reste ouverte sans saisie en cours');
  } finally {
    await session.fermer();
  }
});
