// On a 1366 × 768 screen, whose work area cannot hold the 1200 × 800 window, the
// window opens maximised and a form's "Enregistrer" stays on screen.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { environnement, lancer, maisonTemporaire, PILOTABLE, PRODUIT, TITRE } from './application.mjs';
import { ouvrirEcranVirtuel } from './ecran-virtuel.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';
import * as x11 from './x11.mjs';

let fermerEcran = () => {};
before(async () => {
  fermerEcran = await ouvrirEcranVirtuel(1366, 768);
});
after(() => fermerEcran());

test('la fenêtre s’ouvre agrandie sur un écran 1366 × 768, taille minimale inchangée', async (t) => {
  const application = lancer(PRODUIT, environnement(await maisonTemporaire()));
  t.after(() => application.processus.kill());
  const fenetre = await x11.attendreFenetre(TITRE);
  let etats = [];
  for (let essai = 0; essai < 50 && !etats.includes('_NET_WM_STATE_MAXIMIZED_VERT'); essai += 1) {
    await new Promise((r) => setTimeout(r, 100));
    etats = await x11.etats(fenetre);
  }
  assert.ok(etats.includes('_NET_WM_STATE_MAXIMIZED_VERT') && etats.includes('_NET_WM_STATE_MAXIMIZED_HORZ'), etats.join(' '));
  assert.equal((await x11.taille(fenetre)).largeur, 1366);
  assert.deepEqual(await x11.tailleMinimale(fenetre), { largeur: 360, hauteur: 560 });
});

test('« Enregistrer » d’un long formulaire est visible sans défiler', async () => {
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(await maisonTemporaire()) });
  try {
    await creerProprietaire(session);
    await session.cliquer(id('nav-module2'));
    await session.cliquer(id('ajouter-module2'));
    await session.attendreTexte(id('bouton-enregistrer'), /Enregistrer/);
    const mesure = await session.executer(`
      const boite = document.querySelector('[data-testid="bouton-enregistrer"]').getBoundingClientRect();
      return { haut: boite.top, bas: boite.bottom, vue: window.innerHeight, largeur: window.innerWidth };`);
    assert.ok(mesure.ok.largeur > 1300, JSON.stringify(mesure));
    assert.ok(mesure.ok.haut >= 0 && mesure.ok.bas <= mesure.ok.vue, JSON.stringify(mesure));
  } finally {
    await session.fermer();
  }
});
