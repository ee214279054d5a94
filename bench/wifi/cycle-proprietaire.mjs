// The owner's Wi-Fi pull cycle in the real window (the test build driven through
// WebKitWebDriver, with the real bridge and the real Wi-Fi server):
//   scripts/construire && scripts/avec-affichage node bench/wifi/cycle-proprietaire.mjs
// Prints, at 1,000 and 10,000 records, the median time of one cycle (pull, apply,
// build and push the snapshot, as the page measures it) against its 2-second
// period: while nothing changes, and while a collaborator saves one receipt before
// every cycle (the pull then brings a change, the table is rewritten and pushed).
import { pbkdf2Sync } from 'node:crypto';
import { rm } from 'node:fs/promises';
import { environnement, maisonTemporaire, ORIGINE, PILOTABLE } from '../../host/tests/fenetre/application.mjs';
import { SessionPilotee } from '../../host/tests/fenetre/webdriver.mjs';

const PERIODE = 2000;
const CYCLES = 8;
const id = (testid) => `[data-testid="${testid}"]`;
const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

const REMPLIR = `
  const n = args[0];
  const base = await new Promise((ok) => { const r = indexedDB.open('korval_com_korval_domaris'); r.onsuccess = () => ok(r.result); });
  await new Promise((ok) => {
    const t = base.transaction('loyers_quittances', 'readwrite');
    const s = t.objectStore('loyers_quittances');
    s.clear();
    for (let i = 0; i < n; i++) s.put({
      id: 'banc-' + i, op_uuid: 'op-' + i, version_enregistrement: 1, cree_le: '2026-01-01T00:00:00.000Z',
      modifie_le: '2026-01-01T00:00:00.000Z', est_exemple: false, est_formation: false,
      code_quittance: 'LOY-' + i, date_echeance: '05/11/2026', date_paiement: '04/11/2026',
      logement_locataire: 'LOG-' + i + ' — Locataire ' + i, periode_loyer: 'Novembre 2026', mode_reglement: 'Espèces',
      quantite: 1, prix_unitaire: 150000, montant_total: 150000, montant_verse: 150000, reste_a_payer: 0,
      statut: 'Payé — Quittance émise', observations: 'Référence Mobile Money 0000',
    });
    t.oncomplete = ok;
  });
  base.close();
  return n;`;

// The cycles the page measured since the last call (User Timing entries).
const SUIVRE = `
  window.korvalBancCycles = [];
  new PerformanceObserver((liste) => { for (const e of liste.getEntries()) if (e.name === 'korval-cycle-tirage') window.korvalBancCycles.push(e.duration); })
    .observe({ type: 'measure' });
  return true;`;
const RELEVER = 'const c = window.korvalBancCycles; window.korvalBancCycles = []; return c;';

async function json(url, options) {
  const reponse = await fetch(url, options);
  return reponse.json();
}

/** Signs in over Wi-Fi as the owner, as a collaborator's browser would. */
async function connecter(base, pin) {
  const { sel_hex: sel } = await json(`${base}/api/wifi/salt?identifiant=proprietaire`);
  const hash = pbkdf2Sync(pin, Buffer.from(sel, 'hex'), 600000, 32, 'sha256').toString('hex');
  const corps = { identifiant: 'proprietaire', pin_hash_hex: hash, device_label: 'Banc' };
  const { token } = await json(`${base}/api/wifi/login`, { method: 'POST', body: JSON.stringify(corps) });
  return token;
}

async function cycles(session, nombre, avant) {
  await session.executer(RELEVER);
  const mesures = [];
  while (mesures.length < nombre) {
    if (avant) await avant(mesures.length);
    await pause(PERIODE);
    mesures.push(...(await session.executer(RELEVER)).ok);
  }
  return mesures.slice(1);
}

const maison = await maisonTemporaire();
const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(maison) });
try {
  await session.naviguer(ORIGINE + 'index.html');
  await session.saisir(id('champ-pin'), '123456');
  await session.cliquer(id('bouton-creer-proprietaire'));
  await session.attendreTexte(id('accueil'), /Tableau de bord/);
  for (const nombre of [1000, 10000]) {
    await session.executer(REMPLIR, nombre);
    await session.naviguer(ORIGINE + 'index.html');
    await session.attendreTexte(id('accueil'), /Tableau de bord/);
    await session.executer(SUIVRE);
    await session.cliquer(id('nav-equipe'));
    if (/Activer/.test(await session.attendreTexte(id('btn-toggle-wifi')))) await session.cliquer(id('btn-toggle-wifi'));
    const badge = await session.attendreTexte(id('badge-serveur-wifi'), /Actif/, 60000);
    const base = `http://127.0.0.1:${/:(\d+)\s*$/.exec(badge)[1]}`;
    const token = await connecter(base, '123456');

    const calme = mediane(await cycles(session, CYCLES));
    const modifie = mediane(await cycles(session, CYCLES, async (rang) => {
      const record = { id: `banc-${rang}`, code_quittance: `LOY-${rang}`, montant_verse: 1000 + rang, statut: 'Payé — Quittance émise' };
      await json(`${base}/api/wifi/mutate`, {
        method: 'POST',
        headers: { authorization: `Bearer ${token}` },
        body: JSON.stringify({ op_uuid: `banc-${nombre}-${rang}-${Date.now()}`, type: 'upsert', table: 'loyers_quittances', record, force: true }),
      });
    }));
    const pct = (ms) => `${ms.toFixed(1)} ms (${((100 * ms) / PERIODE).toFixed(1)} % de ${PERIODE} ms)`;
    console.log(`cycle du propriétaire, ${nombre} fiches : sans changement ${pct(calme)}, avec une fiche reçue ${pct(modifie)} (médianes)`);
  }
} finally {
  await session.fermer();
  await rm(maison, { recursive: true, force: true });
}
