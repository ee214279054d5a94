// The collaborator's PBKDF2 without Web Crypto (plain http on the LAN), in
// Chromium on the built interface served by the real Wi-Fi host (the pilot):
//   scripts/construire && node bench/wifi/hachage-repli.mjs [sign-ins, default 3]
// One sign-in with a wrong PIN costs one hash (600,000 iterations) besides two
// small requests: prints its median time, and the longest the page stayed
// without running a timer meanwhile (how long it could not answer the user).
import { chromium } from '@playwright/test';
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { loadavg, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';

const RACINE = resolve(import.meta.dirname, '../..');
const essais = Number(process.argv[2] ?? 3);
const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];

const travail = await mkdtemp(join(tmpdir(), 'korval-banc-hachage-'));
const pilote = spawn(join(RACINE, 'build/host/tests/korval_pilote_wifi'), [travail], { cwd: join(RACINE, 'build') });
const lignes = createInterface({ input: pilote.stdout })[Symbol.asyncIterator]();
const compte = { id: 'c1', identifiant: 'proprietaire', nom_complet: 'Propriétaire', role: 'proprietaire', actif: true, sel_hex: '00112233445566778899aabbccddeeff', pin_hash_hex: 'ab'.repeat(32) };
const instantane = { app_nom: 'KORVAL', comptes: [compte], invitations: [], tables: {}, tombstones: [] };
pilote.stdin.write(`demarrer_serveur_wifi\t${JSON.stringify({ port: 0, snapshotJson: JSON.stringify(instantane) })}\n`);
const port = JSON.parse(JSON.parse((await lignes.next()).value.slice(3))).port;

const navigateur = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--host-resolver-rules=MAP maitre.test 127.0.0.1'],
});
try {
  const durees = [];
  const blocages = [];
  for (let i = 0; i < essais; i++) {
    const contexte = await navigateur.newContext();
    const page = await contexte.newPage();
    page.setDefaultTimeout(120000);
    await page.goto(`http://maitre.test:${port}/`);
    await page.getByTestId('onglet-connexion-directe').click();
    await page.getByTestId('wifi-login-identifiant').fill('proprietaire');
    await page.getByTestId('wifi-login-pin').fill('000000');
    await page.evaluate(() => {
      window.korvalBancBlocage = 0;
      let avant = performance.now();
      window.korvalBancMinuterie = setInterval(() => {
        const maintenant = performance.now();
        window.korvalBancBlocage = Math.max(window.korvalBancBlocage, maintenant - avant);
        avant = maintenant;
      }, 10);
    });
    const debut = Date.now();
    await page.getByTestId('btn-connexion-collaborateur-wifi').click();
    await page.getByTestId('erreur-rejoindre').filter({ hasText: 'Code PIN incorrect.' }).waitFor();
    durees.push(Date.now() - debut);
    blocages.push(await page.evaluate(() => window.korvalBancBlocage));
    await contexte.close();
  }
  console.log(`PBKDF2 de repli (600 000 itérations, sans Web Crypto), ${essais} connexions, charge de la machine ${loadavg()[0].toFixed(1)} :`);
  console.log(`  ${mediane(durees)} ms médiane par empreinte (cible ≤ 2000 ms)`);
  console.log(`  page sans réponse au plus ${mediane(blocages).toFixed(0)} ms d'affilée (médiane)`);
} finally {
  await navigateur.close();
  pilote.kill();
  await rm(travail, { recursive: true, force: true });
}
