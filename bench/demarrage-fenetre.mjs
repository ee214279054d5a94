// Time from launching the executable to its first usable screen, against a bare
// WebKitGTK window showing a static page (bench/fenetre/fenetre-nue.cpp), over
// several cold starts (a fresh data folder each time), the two taken in turn.
// A screen counts as usable once the window shows a block of the accent colour:
// the application's first screen (set-up assistant or lock screen) has it, its
// "Chargement…" text has not; the yardstick's static page has one.
// Run on a display with a window manager:
//   cmake --build build --target korval_bench_fenetre_nue
//   scripts/avec-affichage node bench/demarrage-fenetre.mjs [starts]
import { execFile } from 'node:child_process';
import { rm } from 'node:fs/promises';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { environnement, lancer, maisonTemporaire, PRODUIT, RACINE, TITRE } from '../host/tests/fenetre/application.mjs';
import * as x11 from '../host/tests/fenetre/x11.mjs';

const executer = promisify(execFile);
const NUE = join(RACINE, 'build/host/korval_bench_fenetre_nue');
const TITRE_NUE = 'Fenêtre WebKitGTK nue';
const ACCENT = [0x1d, 0x3f, 0x91];
const PIXELS_ACCENT_MIN = 2000;

/** Pixels of the accent colour in the window's current image. */
async function pixelsAccent(id) {
  const { stdout } = await executer('import', ['-window', id, '-depth', '8', 'rgb:-'], {
    encoding: 'buffer',
    maxBuffer: 64 << 20,
  });
  let n = 0;
  for (let i = 0; i + 2 < stdout.length; i += 3)
    if (stdout[i] === ACCENT[0] && stdout[i + 1] === ACCENT[1] && stdout[i + 2] === ACCENT[2]) n++;
  return n;
}

async function demarrage(binaire, args, titre) {
  const maison = await maisonTemporaire();
  const debut = performance.now();
  const application = lancer(binaire, environnement(maison), args);
  const id = await x11.attendreFenetre(titre);
  const fenetre = performance.now() - debut;
  let captures = 0;
  for (; (await pixelsAccent(id)) < PIXELS_ACCENT_MIN; captures++);
  const ecran = performance.now() - debut;
  await x11.fermer(id);
  await application.fin;
  await rm(maison, { recursive: true, force: true });
  return { fenetre, ecran, captures };
}

const departs = Number(process.argv[2] ?? 5);
const mesures = { application: [], nue: [] };
for (let i = 0; i < departs; i++) {
  mesures.nue.push(await demarrage(NUE, [TITRE_NUE], TITRE_NUE));
  mesures.application.push(await demarrage(PRODUIT, [], TITRE));
}

const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const ligne = (nom, liste) =>
  `${nom.padEnd(22)} fenêtre ${String(Math.round(mediane(liste.map((m) => m.fenetre)))).padStart(5)} ms · ` +
  `écran utilisable ${String(Math.round(mediane(liste.map((m) => m.ecran)))).padStart(5)} ms`;
console.log(`démarrages : ${departs} de chaque (médianes)`);
console.log(ligne('fenêtre WebKitGTK nue', mesures.nue));
console.log(ligne('application', mesures.application));
const rapport = mediane(mesures.application.map((m) => m.ecran)) / mediane(mesures.nue.map((m) => m.ecran));
console.log(`rapport application / fenêtre nue : ${rapport.toFixed(2)} (objectif ≤ 1,20)`);
console.log('(image de la fenêtre relevée en boucle : précision de l’ordre d’une capture, ~50-150 ms)');
