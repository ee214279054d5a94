// Wi-Fi sharing from the real window: the owner switches sharing on, creates a
// collaborator, and a Chromium collaborator joins through the link the window
// shows, sets its own secrets and saves a rent receipt that reaches the owner's
// database and journal.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chromium } from 'playwright-core';
import { environnement, maisonTemporaire, pause, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';


const LIRE_PROPRIETAIRE = `
  const base = await new Promise((ok, ko) => { const r = indexedDB.open('korval_com_korval_domaris'); r.onsuccess = () => ok(r.result); r.onerror = () => ko(r.error); });
  const lire = (nom) => new Promise((ok) => { const q = base.transaction(nom).objectStore(nom).getAll(); q.onsuccess = () => ok(q.result); });
  const [quittances, journal] = [await lire('loyers_quittances'), await lire('journal')];
  base.close();
  return { logements: quittances.map((q) => q.logement_locataire), actions: journal.map((e) => e.utilisateur + ':' + e.action) };`;

async function rejoindre(collab, lien) {
  await collab.goto(lien);
  await collab.getByTestId('btn-verifier-invitation-wifi').click();
  await collab.getByTestId('wifi-login-mdp').fill('secret1');
  await collab.getByTestId('wifi-login-pin').fill('246810');
  await collab.getByTestId('wifi-new-mdp').fill('personnel9');
  await collab.getByTestId('wifi-new-mdp-confirm').fill('personnel9');
  await collab.getByTestId('wifi-new-pin').fill('135792');
  await collab.getByTestId('wifi-new-pin-confirm').fill('135792');
  await collab.getByTestId('btn-connexion-collaborateur-wifi').click();
  await collab.getByTestId('banniere-wifi-secondaire').filter({ hasText: 'Awa Diallo (Opérateur)' }).waitFor({ timeout: 90000 });
}

async function saisirQuittance(collab) {
  await collab.getByTestId('nav-module3').click();
  await collab.getByTestId('ajouter-module3').click();
  await collab.getByTestId('champ-logement_locataire').fill('LOG-DMX-007 — Awa');
  await collab.getByTestId('champ-periode_loyer').fill('Novembre 2026');
  await collab.getByTestId('champ-quantite').fill('1');
  await collab.getByTestId('champ-prix_unitaire').fill('150000');
  await collab.getByTestId('champ-montant_verse').fill('150000');
  await collab.getByTestId('bouton-enregistrer').click();
  await collab.getByTestId('message-info-module').filter({ hasText: 'Enregistrement créé avec succès.' }).waitFor();
}

test('partage Wi-Fi : un collaborateur Chromium rejoint la fenêtre et enregistre une quittance', { timeout: 240000 }, async () => {
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(await maisonTemporaire()) });
  const navigateur = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu', '--disable-quic'] });
  try {
    await creerProprietaire(session);
    await session.cliquer(id('nav-equipe'));
    await session.cliquer(id('btn-toggle-wifi'));
    const badge = await session.attendreTexte(id('badge-serveur-wifi'), /Actif · http:\/\//, 30000);
    const urlBase = badge.replace('Actif · ', '').trim();
    await session.attendreTexte(id('message-equipe'), new RegExp(`Partage Wi-Fi local actif sur ${urlBase}\\.`));
    // The message stays over the bottom of the screen until closed, as a user would.
    await session.cliquer(`${id('message-equipe')} button`);

    await session.saisir(id('collab-nom'), 'Awa Diallo');
    await session.saisir(id('collab-id'), 'Awa');
    await session.saisir(id('collab-mdp'), 'secret1');
    await session.saisir(id('collab-pin'), '246810');
    await session.cliquer(id('btn-creer-collab'));
    const code = /Invitation (\d{6})/.exec(await session.attendreTexte(id('message-equipe'), /Collaborateur créé/, 30000))[1];
    const lien = await session.attendreTexte(id('lien-invitation-genere'));
    assert.equal(lien, `${urlBase}/rejoindre-equipe?invite=${code}`);

    const collab = await (await navigateur.newContext()).newPage();
    collab.setDefaultTimeout(30000);
    await rejoindre(collab, lien);
    await saisirQuittance(collab);

    // The owner's next pull cycles (every 2 s) bring the receipt in.
    const fin = Date.now() + 15000;
    let proprietaire = (await session.executer(LIRE_PROPRIETAIRE)).ok;
    while (proprietaire.logements.length === 0 && Date.now() < fin) {
      await pause(300);
      proprietaire = (await session.executer(LIRE_PROPRIETAIRE)).ok;
    }
    assert.deepEqual(proprietaire.logements, ['LOG-DMX-007 — Awa']);
    assert.ok(proprietaire.actions.includes('awa:CREATION'), proprietaire.actions.join(' '));
    await session.attendreTexte(id('table-appareils-wifi'), /Awa Diallo \(awa\)/);
  } finally {
    await navigateur.close();
    await session.fermer();
  }
});
