// The built executables and a private home folder for each run, so that a test
// never touches the real user's documents or application data.
import { spawn } from 'node:child_process';
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const RACINE = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const PRODUIT = join(RACINE, 'build/host/korval_domaris_pro');
export const PILOTABLE = join(RACINE, 'build/host/tests/korval_pilotable');
export const TITRE = 'KORVAL Domaris Pro — Application hors ligne Windows';
export const ORIGINE = 'korval://localhost/';

export async function maisonTemporaire() {
  return mkdtemp(join(tmpdir(), 'korval-fenetre-'));
}

/** The environment of a user whose home is `maison`, on the current display. */
export function environnement(maison, autres = {}) {
  const env = { ...process.env, HOME: maison, ...autres };
  for (const nom of ['USERPROFILE', 'LOCALAPPDATA', 'XDG_DATA_HOME', 'XDG_CACHE_HOME']) delete env[nom];
  return env;
}

/** Starts an executable; `fin` resolves with its exit code and what it wrote on stderr. */
export function lancer(binaire, env, args = []) {
  const processus = spawn(binaire, args, { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let erreurs = '';
  processus.stderr.on('data', (morceau) => (erreurs += morceau));
  const fin = new Promise((resoudre) =>
    processus.on('exit', (code, signal) => resoudre({ code, signal, erreurs })),
  );
  return { processus, fin };
}

export const pause = (ms) => new Promise((r) => setTimeout(r, ms));
