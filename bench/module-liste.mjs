// Module list at 10,000 records, in Chromium on the built interface, at a desktop
// size (table) and at a phone size (records as cards):
//   npm run build && node bench/module-liste.mjs
// Prints the time from a keystroke in the search box to the updated list being
// painted, of a sort click, and of opening the module (medians of 7 runs).
import { creerAvecLogements, ouvrirBanc, OUTILS_PAGE } from './logements-banc.mjs';

const NOMBRE = 10000;
const TAILLES = [
  ['bureau (tableau)', { width: 1280, height: 800 }],
  ['téléphone 390 × 844 (cartes)', { width: 390, height: 844 }],
];

// Runs in the page: back to the dashboard from the side bar, or from the menu drawer on a phone.
const VERS_ACCUEIL = `
  window.__versAccueil = async () => {
    const direct = document.querySelector('[data-testid="nav-accueil"]');
    if (direct) direct.click();
    else {
      document.querySelector('[data-testid="bouton-menu-mobile"]').click();
      await window.__attendre(() => document.querySelector('[data-testid="drawer-modules"] button'));
      document.querySelector('[data-testid="drawer-modules"] button').click();
    }
    await window.__attendre(() => document.querySelector('[data-testid="accueil"]'));
  };`;

async function mesurer(page) {
  const mesures = { ouverture: [], frappe: [], tri: [] };
  for (let essai = 0; essai < 7; essai++) {
    mesures.ouverture.push(await page.evaluate(async () => {
      await window.__versAccueil();
      const debut = performance.now();
      document.querySelector('[data-testid="acces-module1"]').click();
      await window.__attendre(() => document.querySelector('[data-testid="liste-module1"] tbody tr'));
      return performance.now() - debut;
    }));
    mesures.frappe.push(await page.evaluate(async () => {
      const boite = document.querySelector('[data-testid="recherche-module1"]');
      const ecrire = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
      const avant = document.querySelector('.korval-vue-entete .korval-discret').textContent;
      const debut = performance.now();
      // Each module keeps its search: type into an empty box, empty a filled one.
      ecrire.call(boite, boite.value ? '' : 'ouenze');
      boite.dispatchEvent(new Event('input', { bubbles: true }));
      await window.__attendre(() => document.querySelector('.korval-vue-entete .korval-discret').textContent !== avant);
      return performance.now() - debut;
    }));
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
  return { ouverture: mediane(mesures.ouverture), frappe: mediane(mesures.frappe), tri: mediane(mesures.tri) };
}

const { adresse, navigateur, fermer } = await ouvrirBanc('liste');
try {
  const page = await navigateur.newPage();
  page.setDefaultTimeout(120000);
  await creerAvecLogements(page, adresse, NOMBRE);
  await page.addScriptTag({ content: OUTILS_PAGE + VERS_ACCUEIL });

  const resultats = [];
  for (const [nom, taille] of TAILLES) {
    await page.setViewportSize(taille);
    await page.waitForFunction((telephone) => Boolean(document.querySelector('[data-testid="barre-navigation-bas"]')) === telephone, taille.width < 640);
    const cartes = await page.evaluate(async () => {
      await window.__versAccueil();
      document.querySelector('[data-testid="acces-module1"]').click();
      await window.__attendre(() => document.querySelector('[data-testid="liste-module1"] tbody tr'));
      return document.querySelectorAll('[data-testid="liste-module1"] tr.korval-ligne-fiche').length;
    });
    resultats.push([nom, cartes, await mesurer(page)]);
  }

  console.log(`fiches dans le module : ${NOMBRE}`);
  for (const [nom, lignes, m] of resultats) {
    console.log(`— ${nom} : ${lignes} lignes dessinées à l’ouverture`);
    console.log(`  ouvrir le module (clic → liste peinte), médiane : ${m.ouverture.toFixed(1)} ms`);
    console.log(`  frappe dans la recherche → liste peinte, médiane : ${m.frappe.toFixed(1)} ms`);
    console.log(`  clic de tri → liste peinte, médiane : ${m.tri.toFixed(1)} ms`);
  }
  const [bureau, telephone] = resultats.map(([, , m]) => m);
  const ratio = (cle) => (telephone[cle] / bureau[cle]).toFixed(2);
  console.log(`rapport téléphone / bureau : ouvrir ${ratio('ouverture')} · frappe ${ratio('frappe')} · tri ${ratio('tri')}`);
  console.log('budget visé : 50 ms chacun');
} finally {
  await fermer();
}
