// Database layer timings in Chromium with its real IndexedDB:
//   node bench/base-indexeddb.mjs
// Prints the median save time over 1,000 saves, reading and filtering a
// 10,000-record table, and verifying a 10,000-entry journal.
import { chromium } from '@playwright/test';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const ici = dirname(fileURLToPath(import.meta.url));
const serveur = await createServer({
  configFile: false,
  root: join(ici, 'base'),
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0 },
});
await serveur.listen();
const profil = await mkdtemp(join(tmpdir(), 'korval-banc-'));
const navigateur = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
try {
  const page = await navigateur.newPage();
  page.setDefaultTimeout(300000);
  await page.goto(serveur.resolvedUrls.local[0]);
  const { sauvegardes, lecture, journal } = await page.evaluate(() => window.banc);
  const ms = (v) => `${v.toFixed(2)} ms`;
  console.log(`enregistrer_fiche, médiane sur 1 000 : ${ms(sauvegardes.medianeMs)} (total ${ms(sauvegardes.totalMs)})`);
  console.log(`lire et filtrer 10 000 fiches, médiane sur 5 : ${ms(lecture.medianeMs)}`);
  console.log(`verifier_journal sur 10 000 entrées : ${ms(journal.dureeMs)} (${JSON.stringify(journal.resultat)})`);
} finally {
  await navigateur.close();
  await serveur.close();
  await rm(profil, { recursive: true, force: true });
}
