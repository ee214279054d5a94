// Module list at 10,000 records, in Chromium on the built interface:
//   npm run build && node bench/module-liste.mjs
// Prints the time from a keystroke in the search box to the updated list being
// painted, of a sort click, and of opening the module (medians of 7 runs).
import { chromium } from '@playwright/test';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { preview } from 'vite';

const NOMBRE = 10000;
const serveur = await preview({ preview: { host: '127.0.0.1', port: 0, strictPort: false }, logLevel: 'error' });
const adresse = serveur.resolvedUrls.local[0];
const profil = await mkdtemp(join(tmpdir(), 'korval-banc-liste-'));
const navigateur = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  viewport: { width: 1280, height: 800 },
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

// Runs in the page: waits for a condition, then for the next painted frame.
const OUTILS = `
  window.__attendre = async (condition) => {
    while (!condition()) await new Promise((r) => setTimeout(r, 0));
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  };`;

try {
  const page = await navigateur.newPage();
  page.setDefaultTimeout(120000);
  await page.goto(adresse);
  await page.getByTestId('champ-pin').fill('123456');
  await page.getByTestId('bouton-creer-proprietaire').click();
  await page.getByTestId('accueil').waitFor();
  await page.evaluate(async (nombre) => {
    const quartiers = ['Moungali', 'Poto-Poto', 'Bacongo', 'Ouenzé', 'Talangaï', 'Mfilou', 'Makélékélé'];
    const types = ['Maison / Villa', 'Appartement', 'Studio indépendant', 'Chambre-salon', 'Duplex / Dépendance'];
    const statuts = ['Loué', 'Vacant — Disponible', 'En travaux', 'Préavis en cours', 'Réservé'];
    const fiches = Array.from({ length: nombre }, (_, n) => {
      const quantite = 1 + (n % 4);
      const prix = 25000 + ((n * 7919) % 400) * 1000;
      return {
        id: `banc-${n}`, op_uuid: `op-${n}`, version_enregistrement: 1,
        cree_le: new Date(Date.UTC(2024, 0, 1) + n * 60000).toISOString(),
        modifie_le: new Date(Date.UTC(2024, 0, 1) + n * 60000).toISOString(),
        est_exemple: false, est_formation: false,
        code_bien: `LOG-${String(n).padStart(5, '0')}`,
        date_mise_location: `${String(1 + (n % 28)).padStart(2, '0')}/${String(1 + (n % 12)).padStart(2, '0')}/${2015 + (n % 11)}`,
        type_logement: types[n % types.length],
        designation_bien: `${types[n % types.length]} ${quartiers[n % quartiers.length]} n° ${n}`,
        quartier_adresse: `${quartiers[(n * 3) % quartiers.length]}, rue ${n % 300}`,
        surface_pieces: `${1 + (n % 6)} pièces · ${20 + (n % 150)} m²`,
        quantite, prix_unitaire: prix, montant_total: quantite * prix, montant_verse: prix, reste_a_payer: (quantite - 1) * prix,
        statut: statuts[n % statuts.length], observations: 'Compteur eau et électricité relevés à l’entrée',
      };
    });
    const base = await new Promise((ok, ko) => {
      const r = indexedDB.open('korval_com_korval_domaris');
      r.onsuccess = () => ok(r.result);
      r.onerror = () => ko(r.error);
    });
    await new Promise((ok, ko) => {
      const transaction = base.transaction('mes_logements', 'readwrite');
      for (const fiche of fiches) transaction.objectStore('mes_logements').put(fiche);
      transaction.oncomplete = ok;
      transaction.onerror = () => ko(transaction.error);
    });
    base.close();
  }, NOMBRE);
  // Written around the application: it reads them afresh after a reload.
  await page.reload();
  await page.getByTestId('accueil').waitFor();
  await page.addScriptTag({ content: OUTILS });

  const mesures = { ouverture: [], frappe: [], tri: [] };
  for (let essai = 0; essai < 7; essai++) {
    mesures.ouverture.push(await page.evaluate(async () => {
      document.querySelector('[data-testid="nav-accueil"]').click();
      await window.__attendre(() => document.querySelector('[data-testid="accueil"]'));
      const debut = performance.now();
      document.querySelector('[data-testid="nav-module1"]').click();
      await window.__attendre(() => document.querySelector('[data-testid="liste-module1"] tbody tr'));
      return performance.now() - debut;
    }));
    mesures.frappe.push(await page.evaluate(async (essai) => {
      const boite = document.querySelector('[data-testid="recherche-module1"]');
      const ecrire = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
      const avant = document.querySelector('.korval-vue-entete .korval-discret').textContent;
      const debut = performance.now();
      ecrire.call(boite, essai % 2 ? '' : 'ouenze');
      boite.dispatchEvent(new Event('input', { bubbles: true }));
      await window.__attendre(() => document.querySelector('.korval-vue-entete .korval-discret').textContent !== avant);
      return performance.now() - debut;
    }, essai));
    mesures.tri.push(await page.evaluate(async () => {
      const entete = document.querySelector('th[data-col-key="montant_total"]');
      const avant = entete.textContent;
      const debut = performance.now();
      entete.click();
      await window.__attendre(() => document.querySelector('th[data-col-key="montant_total"]').textContent !== avant);
      return performance.now() - debut;
    }));
  }
  const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  console.log(`fiches dans le module : ${NOMBRE}`);
  console.log(`ouvrir le module (clic → liste peinte), médiane : ${mediane(mesures.ouverture).toFixed(1)} ms`);
  console.log(`frappe dans la recherche → liste peinte, médiane : ${mediane(mesures.frappe).toFixed(1)} ms`);
  console.log(`clic de tri → liste peinte, médiane : ${mediane(mesures.tri).toFixed(1)} ms`);
  console.log('budget visé : 100 ms chacun');
} finally {
  await navigateur.close();
  await serveur.httpServer.close();
  await rm(profil, { recursive: true, force: true });
}
