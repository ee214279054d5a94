// Time from launching the executable to its first usable screen, against a bare
// WebKitGTK window showing a static page (bench/fenetre/fenetre-nue.cpp), and the
// webview library's window (KORVAL_COQUILLE=webview) against the GTK one, over
// several starts taken in turn: the first start (a fresh data folder: the set-up
// assistant) and the daily one (a copy of a folder holding an owner: the lock screen).
// A screen counts as usable once the window shows a block of the accent colour:
// the application's first screen (set-up assistant or lock screen) has it, its
// "Chargement…" text has not; the yardstick's static page has one.
// Run on a display with a window manager:
//   cmake --build build --target korval_bench_fenetre_nue korval_bench_attendre_couleur korval_pilotable_webview
//   scripts/avec-affichage node bench/demarrage-fenetre.mjs [starts]
import { execFile } from 'node:child_process';
import { cp, rm } from 'node:fs/promises';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { environnement, lancer, maisonTemporaire, PILOTABLE, PRODUIT, RACINE, TITRE } from '../host/tests/fenetre/application.mjs';
import { creerProprietaire, id } from '../host/tests/fenetre/ouverture.mjs';
import { SessionWebview } from '../host/tests/fenetre/pilote-webview.mjs';
import { SessionPilotee } from '../host/tests/fenetre/webdriver.mjs';
import * as x11 from '../host/tests/fenetre/x11.mjs';

const executer = promisify(execFile);
const NUE = join(RACINE, 'build/host/korval_bench_fenetre_nue');
const ATTENDRE_COULEUR = join(RACINE, 'build/host/korval_bench_attendre_couleur');
const TITRE_NUE = 'Fenêtre WebKitGTK nue';
const ACCENT = '1d3f91';
const PIXELS_ACCENT_MIN = '2000';

/**
 * A home folder whose application data holds an owner, made once through the
 * driven builds: the webview library's window has an origin of its own
 * (http://127.0.0.1:47819/), hence data and an owner of its own.
 */
async function maisonAvecProprietaire() {
  const maison = await maisonTemporaire();
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(maison) });
  await creerProprietaire(session);
  await session.fermer();
  const webview = await SessionWebview.ouvrir(environnement(maison));
  await webview.saisir(id('champ-pin'), '135790');
  await webview.cliquer(id('bouton-creer-proprietaire'));
  await webview.attendreTexte(id('accueil'), /Tableau de bord/);
  await webview.fermer();
  return maison;
}

/** One start in a copy of `modele` (a fresh folder without one), or in `dossier` itself. */
async function demarrage(binaire, args, titre, modele, dossier = null, variables = {}) {
  const maison = dossier ?? (await maisonTemporaire());
  if (modele) await cp(modele, maison, { recursive: true });
  const debut = performance.now();
  const application = lancer(binaire, environnement(maison, variables), args);
  const id = await x11.attendreFenetre(titre);
  const fenetre = performance.now() - debut;
  await executer(ATTENDRE_COULEUR, [id, ACCENT, PIXELS_ACCENT_MIN]);
  const ecran = performance.now() - debut;
  await x11.fermer(id);
  await application.fin;
  if (!dossier) await rm(maison, { recursive: true, force: true });
  return { fenetre, ecran };
}

const departs = Number(process.argv[2] ?? 5);
// The daily start's folder: an owner made through the driven build, and the bare
// window's own web data after one start, so that both find their data in place.
const modele = await maisonAvecProprietaire();
await demarrage(NUE, [TITRE_NUE], TITRE_NUE, null, modele);
const cas = [
  ['premier démarrage', null],
  ['démarrage habituel', modele],
];
const mesures = cas.map(() => ({ nue: [], application: [], webview: [] }));
for (let i = 0; i < departs; i++) {
  for (const [rang, [, dossier]] of cas.entries()) {
    mesures[rang].nue.push(await demarrage(NUE, [TITRE_NUE], TITRE_NUE, dossier));
    mesures[rang].application.push(await demarrage(PRODUIT, [], TITRE, dossier));
    mesures[rang].webview.push(
      await demarrage(PRODUIT, [], TITRE, dossier, null, { KORVAL_COQUILLE: 'webview' }),
    );
  }
}
await rm(modele, { recursive: true, force: true });

const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const ms = (valeurs) => `${String(Math.round(mediane(valeurs))).padStart(5)} ms`;
const ligne = (nom, liste) =>
  `  ${nom.padEnd(22)} fenêtre ${ms(liste.map((m) => m.fenetre))} · écran utilisable ${ms(liste.map((m) => m.ecran))}`;
console.log(`démarrages : ${departs} de chaque (médianes)`);
for (const [rang, [nom]] of cas.entries()) {
  const { nue, application, webview } = mesures[rang];
  const ecran = (liste) => mediane(liste.map((m) => m.ecran));
  console.log(`${nom} :`);
  console.log(ligne('fenêtre WebKitGTK nue', nue));
  console.log(ligne('application', application));
  console.log(ligne('application (webview)', webview));
  console.log(`  rapport application / fenêtre nue : ${(ecran(application) / ecran(nue)).toFixed(2)} (objectif ≤ 1,20)`);
  console.log(`  rapport webview / GTK : ${(ecran(webview) / ecran(application)).toFixed(2)} (objectif ≤ 1,10)`);
}
console.log('(image de la fenêtre relevée toutes les 10 ms)');
