import assert from 'node:assert/strict';
import { test } from 'node:test';
import { environnement, maisonTemporaire, ORIGINE, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';

const ECRIRE = `
  localStorage.setItem('korval-essai', 'conservé');
  const base = await new Promise((ok, ko) => {
    const r = indexedDB.open('korval-essai', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('fiches');
    r.onsuccess = () => ok(r.result);
    r.onerror = () => ko(r.error);
  });
  await new Promise((ok, ko) => {
    const tx = base.transaction('fiches', 'readwrite');
    tx.objectStore('fiches').put({ nom: 'Studio Poto-Poto' }, 1);
    tx.oncomplete = ok;
    tx.onerror = () => ko(tx.error);
  });
  base.close();
  return true;`;

const LIRE = `
  const base = await new Promise((ok, ko) => {
    const r = indexedDB.open('korval-essai', 1);
    r.onsuccess = () => ok(r.result);
    r.onerror = () => ko(r.error);
  });
  const fiche = await new Promise((ok, ko) => {
    const r = base.transaction('fiches').objectStore('fiches').get(1);
    r.onsuccess = () => ok(r.result);
    r.onerror = () => ko(r.error);
  });
  return { local: localStorage.getItem('korval-essai'), fiche };`;

test('IndexedDB et le stockage local survivent à un redémarrage', async () => {
  const env = environnement(await maisonTemporaire());
  const premiere = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await premiere.naviguer(ORIGINE + 'index.html');
    assert.deepEqual(await premiere.executer(ECRIRE), { ok: true });
  } finally {
    await premiere.fermer();
  }

  const seconde = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await seconde.naviguer(ORIGINE + 'index.html');
    assert.deepEqual(await seconde.executer(LIRE), {
      ok: { local: 'conservé', fiche: { nom: 'Studio Poto-Poto' } },
    });
  } finally {
    await seconde.fermer();
  }
});
