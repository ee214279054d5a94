// The rent ledger at 200 leases and 10,000 rent records, in Chromium on the built
// interface (desktop size):
//   npm run build && node bench/suivi-loyers.mjs
// Prints the time from choosing another month to the ledger painted (the records
// already read: computation and paint only, the budget's measure), and of opening
// the screen from the dashboard (reading the five registers included); medians of 7.
import { ouvrirBanc, OUTILS_PAGE } from './logements-banc.mjs';

const BAUX = 200;
const LOYERS = 10000;
const BUDGET_MS = 150;

async function remplir(page, adresse) {
  await page.goto(adresse);
  await page.getByTestId('champ-pin').fill('123456');
  await page.getByTestId('bouton-creer-proprietaire').click();
  await page.getByTestId('accueil').waitFor();
  await page.evaluate(
    async ({ baux, loyers }) => {
      const meta = (id, n) => ({
        id, op_uuid: `op-${id}`, version_enregistrement: 1, est_exemple: false, est_formation: false,
        cree_le: new Date(Date.UTC(2022, 0, 1) + n * 60000).toISOString(), modifie_le: new Date(Date.UTC(2022, 0, 1) + n * 60000).toISOString(),
      });
      const deux = (n) => String(n).padStart(2, '0');
      const listeBaux = Array.from({ length: baux }, (_, n) => ({
        ...meta(`bail-${n}`, n), code_bail: `BAIL-${String(n).padStart(4, '0')}`, locataire_nom: `Locataire ${n}`, logement_occupe: `Logement ${n}`,
        date_entree: `${deux(1 + (n % 28))}/${deux(1 + (n % 12))}/2022`, date_echeance_bail: '31/12/2030', quantite: 1,
        prix_unitaire: 50000 + (n % 20) * 5000, statut: 'Bail actif',
      }));
      // About 50 payments per lease, one a month from 2022 on, some missed, some partial.
      const listeLoyers = Array.from({ length: loyers }, (_, n) => {
        const bail = listeBaux[n % baux];
        const mois = Math.floor(n / baux);
        const date = `${deux(1 + (n % 28))}/${deux(1 + (mois % 12))}/${2022 + Math.floor(mois / 12)}`;
        return {
          ...meta(`loyer-${n}`, n), code_quittance: `LOY-${n}`, code_bail: bail.code_bail, logement_locataire: bail.locataire_nom,
          date_echeance: date, date_paiement: n % 17 === 0 ? '' : date, quantite: 1, prix_unitaire: bail.prix_unitaire,
          montant_verse: n % 11 === 0 ? bail.prix_unitaire / 2 : bail.prix_unitaire, statut: n % 97 === 0 ? 'Annulé' : 'Payé — Quittance émise',
        };
      });
      const base = await new Promise((ok, ko) => {
        const r = indexedDB.open('korval_com_korval_domaris');
        r.onsuccess = () => ok(r.result);
        r.onerror = () => ko(r.error);
      });
      for (const [table, fiches] of [['locataires_baux', listeBaux], ['loyers_quittances', listeLoyers]])
        await new Promise((ok, ko) => {
          const transaction = base.transaction(table, 'readwrite');
          for (const fiche of fiches) transaction.objectStore(table).put(fiche);
          transaction.oncomplete = ok;
          transaction.onerror = () => ko(transaction.error);
        });
      base.close();
    },
    { baux: BAUX, loyers: LOYERS },
  );
  await page.reload();
  await page.getByTestId('accueil').waitFor();
}

const { adresse, navigateur, fermer } = await ouvrirBanc('suivi');
try {
  const page = await navigateur.newPage();
  page.setDefaultTimeout(120000);
  await remplir(page, adresse);
  await page.addScriptTag({ content: OUTILS_PAGE });
  const mesures = { ouverture: [], mois: [] };
  for (let essai = 0; essai < 7; essai++) {
    mesures.ouverture.push(
      await page.evaluate(async () => {
        document.querySelector('[data-testid="nav-accueil"]').click();
        await window.__attendre(() => document.querySelector('[data-testid="accueil"]'));
        const debut = performance.now();
        document.querySelector('[data-testid="nav-suivi-loyers"]').click();
        await window.__attendre(() => document.querySelector('[data-testid^="suivi-ligne-"]'));
        return performance.now() - debut;
      }),
    );
    mesures.mois.push(
      await page.evaluate(async (essai) => {
        const choix = document.querySelector('[data-testid="suivi-mois"]');
        const avant = document.querySelector('[data-testid="suivi-arrieres"]').textContent;
        const debut = performance.now();
        choix.value = choix.options[1 + (essai % 6)].value;
        choix.dispatchEvent(new Event('change', { bubbles: true }));
        await window.__attendre(() => document.querySelector('[data-testid="suivi-arrieres"]').textContent !== avant);
        return performance.now() - debut;
      }, essai),
    );
  }
  const lignes = await page.locator('[data-testid^="suivi-ligne-"]').count();
  const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  console.log(`Suivi des loyers : ${BAUX} baux, ${LOYERS} encaissements (${lignes} lignes affichées)`);
  console.log(`  autre mois, calcul et affichage : ${mediane(mesures.mois).toFixed(0)} ms (budget ${BUDGET_MS} ms)`);
  console.log(`  ouverture depuis le tableau de bord, lecture comprise : ${mediane(mesures.ouverture).toFixed(0)} ms`);
} finally {
  await fermer();
}
