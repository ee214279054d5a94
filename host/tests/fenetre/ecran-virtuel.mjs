// A virtual screen of a chosen size (Xvfb with a window manager), for tests that
// need a screen smaller than the one the other tests share. It becomes this
// process's DISPLAY, which the launched applications and the X11 tools inherit.
import { execFile, spawn } from 'node:child_process';
import { promisify } from 'node:util';

const executer = promisify(execFile);

async function numeroAffichage(serveur) {
  return new Promise((resoudre, rejeter) => {
    let lu = '';
    serveur.stdio[3].on('data', (morceau) => {
      lu += morceau;
      if (lu.includes('\n')) resoudre(`:${lu.trim()}`);
    });
    serveur.once('exit', (code) => rejeter(new Error(`Xvfb s'est arrêté (code ${code})`)));
  });
}

/**
 * Waits until the window manager publishes its client list, which the window
 * lookups read; a manager that never gets there fails the test with its own words.
 */
async function attendreGestionnaire(gestionnaire, journal) {
  for (let essai = 0; essai < 300; essai += 1) {
    if (gestionnaire.exitCode !== null) break;
    try {
      await executer('wmctrl', ['-l']);
      return;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`le gestionnaire de fenêtres n'a pas démarré (code ${gestionnaire.exitCode}) : ${journal()}`);
}

/** Starts the screen and switches DISPLAY to it; the returned function stops it. */
export async function ouvrirEcranVirtuel(largeur, hauteur) {
  const serveur = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${largeur}x${hauteur}x24`, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  process.env.DISPLAY = await numeroAffichage(serveur);
  // No session manager: openbox would otherwise try to reach one named in the environment.
  const gestionnaire = spawn('openbox', ['--sm-disable'], { stdio: ['ignore', 'ignore', 'pipe'] });
  let journal = '';
  gestionnaire.stderr.on('data', (morceau) => (journal += morceau));
  await attendreGestionnaire(gestionnaire, () => journal);
  return () => {
    gestionnaire.kill();
    serveur.kill();
  };
}
