// Time from launching the executable to the first screenshot of its window that
// shows the rendered page, over several cold starts (a fresh data folder each time).
// Run on a display with a window manager:
//   scripts/avec-affichage node bench/demarrage-fenetre.mjs [starts]
import { rm } from 'node:fs/promises';
import { environnement, lancer, maisonTemporaire, PRODUIT, TITRE } from '../host/tests/fenetre/application.mjs';
import * as x11 from '../host/tests/fenetre/x11.mjs';

const departs = Number(process.argv[2] ?? 5);
const mesures = [];

for (let i = 0; i < departs; i++) {
  const maison = await maisonTemporaire();
  const debut = performance.now();
  const application = lancer(PRODUIT, environnement(maison));
  const id = await x11.attendreFenetre(TITRE);
  const fenetre = performance.now() - debut;
  while ((await x11.couleursFenetre(id)) < 50);
  mesures.push({ fenetre, page: performance.now() - debut });
  await x11.fermer(id);
  await application.fin;
  await rm(maison, { recursive: true, force: true });
}

const mediane = (valeurs) => valeurs.sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
console.log(`démarrages : ${departs}`);
console.log(`fenêtre visible, médiane : ${Math.round(mediane(mesures.map((m) => m.fenetre)))} ms`);
console.log(`page affichée, médiane   : ${Math.round(mediane(mesures.map((m) => m.page)))} ms`);
console.log('(image de la fenêtre relevée toutes les ~150 ms : précision de cet ordre)');
