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

/** Starts the screen and switches DISPLAY to it; the returned function stops it. */
export async function ouvrirEcranVirtuel(largeur, hauteur) {
  const serveur = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${largeur}x${hauteur}x24`, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  process.env.DISPLAY = await numeroAffichage(serveur);
  const gestionnaire = spawn('openbox', [], { stdio: 'ignore' });
  for (let essai = 0; essai < 100; essai += 1) {
    try {
      await executer('wmctrl', ['-m']);
      break;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return () => {
    gestionnaire.kill();
    serveur.kill();
  };
}
