// The team screen in the real window: the owner creates a collaborator and gets
// the invitation block, kept as a picture for a person to look at.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { environnement, maisonTemporaire, PILOTABLE, RACINE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';

const CAPTURE = join(RACINE, 'build/capture-invitation.png');

test('un collaborateur créé et son invitation', async () => {
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(await maisonTemporaire()) });
  try {
    await creerProprietaire(session);

    await session.cliquer(id('nav-equipe'));
    await session.saisir(id('collab-nom'), 'Awa Diallo');
    await session.saisir(id('collab-id'), 'Awa');
    await session.saisir(id('collab-mdp'), 'secret1');
    await session.saisir(id('collab-pin'), '24a6810');
    await session.cliquer(id('btn-creer-collab'));
    const message = await session.attendreTexte(id('message-equipe'), /Collaborateur créé/, 30000);
    const code = /Invitation (\d{6}) valable 15 minutes prête\./.exec(message)?.[1];
    assert.ok(code, message);
    assert.equal(await session.attendreTexte(id('code-invitation-genere')), code);
    assert.equal(await session.attendreTexte(id('lien-invitation-genere')), `korval://localhost/rejoindre-equipe?invite=${code}`);
    const stocke = await session.executer(`
      const base = await new Promise((ok, ko) => { const r = indexedDB.open('korval_com_korval_domaris'); r.onsuccess = () => ok(r.result); r.onerror = () => ko(r.error); });
      const comptes = await new Promise((ok) => { const q = base.transaction('comptes').objectStore('comptes').getAll(); q.onsuccess = () => ok(q.result); });
      base.close();
      const awa = comptes.find((c) => c.identifiant === 'awa');
      return [awa.role, awa.actif, awa.premier_acces, awa.pin_hash_hex.length, JSON.stringify(awa).includes('secret1')];`);
    assert.deepEqual(stocke, { ok: ['operateur', true, true, 64, false] });

    await session.executer(`document.querySelector('${id('bloc-invitation')}').scrollIntoView({ block: 'center' }); return true;`);
    await session.capturerElement(id('bloc-invitation'), CAPTURE);
  } finally {
    await session.fermer();
  }
});
