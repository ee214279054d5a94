// Looks at real windows on the X display the tests run on (Xvfb with a window
// manager): find by exact title, geometry, size hints, screenshots, closing.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const executer = promisify(execFile);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function sortie(commande, args) {
  return (await executer(commande, args)).stdout;
}

/** Ids of the windows whose title is exactly `titre`. */
export async function fenetresNommees(titre) {
  const liste = await sortie('wmctrl', ['-l']);
  return liste
    .split('\n')
    .map((ligne) => /^(0x[0-9a-f]+)\s+-?\d+\s+\S+\s(.*)$/.exec(ligne))
    .filter((m) => m && m[2] === titre)
    .map((m) => m[1]);
}

export async function attendreFenetre(titre, delaiMs = 20000) {
  const fin = Date.now() + delaiMs;
  let derniereErreur = '';
  while (Date.now() < fin) {
    // A window manager busy mapping a window may briefly answer nothing: retry.
    const [id] = await fenetresNommees(titre).catch((erreur) => {
      derniereErreur = ` (${erreur.message.trim()})`;
      return [];
    });
    if (id) return id;
    await pause(50);
  }
  throw new Error(`aucune fenêtre « ${titre} » après ${delaiMs} ms${derniereErreur}`);
}

export async function taille(id) {
  const info = await sortie('xwininfo', ['-id', id]);
  return {
    largeur: Number(/Width: (\d+)/.exec(info)[1]),
    hauteur: Number(/Height: (\d+)/.exec(info)[1]),
  };
}

export async function tailleMinimale(id) {
  const indices = await sortie('xprop', ['-id', id, 'WM_NORMAL_HINTS']);
  const m = /minimum size: (\d+) by (\d+)/.exec(indices);
  return m ? { largeur: Number(m[1]), hauteur: Number(m[2]) } : null;
}

export async function role(id) {
  return /"(.*)"/.exec(await sortie('xprop', ['-id', id, 'WM_WINDOW_ROLE']))?.[1];
}

/** Asks the window manager to resize, as a user dragging the border would. */
export async function redimensionner(id, largeur, hauteur) {
  await executer('wmctrl', ['-i', '-r', id, '-e', `0,-1,-1,${largeur},${hauteur}`]);
}

/** Closes it the way the title bar's close button does. */
export async function fermer(id) {
  await executer('wmctrl', ['-i', '-c', id]);
}

export async function capturer(id, fichier) {
  await executer('import', ['-window', id, fichier]);
}

export async function nombreDeCouleurs(fichier) {
  return Number((await sortie('convert', [fichier, '-format', '%k', 'info:'])).trim());
}

/** Unique colours of the window's current image, without writing a file (quicker to poll). */
export async function couleursFenetre(id) {
  return Number((await sortie('import', ['-window', id, '-format', '%k', 'info:'])).trim());
}

/** The window manager's states of the window (`_NET_WM_STATE_MAXIMIZED_VERT`…). */
export async function etats(id) {
  return (await sortie('xprop', ['-id', id, '_NET_WM_STATE'])).match(/_NET_WM_STATE_\w+/g) ?? [];
}
