// What the Wi-Fi server benchmarks share: the host's server started through the
// pilot's commands on its standard input, requests per second measured with wrk,
// and the latency of one request at a time on a new connection each.
import { execFileSync, spawn } from 'node:child_process';
import { connect } from 'node:net';
import { cpus } from 'node:os';
import { createInterface } from 'node:readline';

const instantane = { app_nom: 'KORVAL Domaris Pro', app_version: '1.0.1', structure: { nomOrganisme: 'SCI Mabiala' } };

// Starts `commande arguments…` (a pilot, maybe behind Wine), then its server on any
// free port of 127.0.0.1; gives the process and the port.
export async function demarrerPilote(commande, argumentsPilote, options = {}) {
  const processus = spawn(commande, argumentsPilote, options);
  const lignes = createInterface({ input: processus.stdout })[Symbol.asyncIterator]();
  processus.stdin.write(`demarrer_serveur_wifi\t${JSON.stringify({ port: 0, snapshotJson: JSON.stringify(instantane) })}\n`);
  const { value: reponse } = await lignes.next();
  if (!reponse?.startsWith('ok\t')) throw new Error(`le pilote n'a pas démarré : ${reponse}`);
  return { processus, port: JSON.parse(JSON.parse(reponse.slice(3).trim())).port };
}

// wrk with every request on a new connection, as the host's server closes after each answer.
export function requetesParSeconde(url, duree, connexions) {
  const sortie = execFileSync('wrk', ['-t2', `-c${connexions}`, `-d${duree}s`, '-H', 'Connection: close', url], {
    encoding: 'utf8',
  });
  return Number(/^Requests\/sec:\s+([\d.]+)/m.exec(sortie)[1]);
}

// One request on a new connection, until the server closes it; milliseconds taken.
function uneRequete(port, chemin) {
  const debut = performance.now();
  return new Promise((resoudre, rejeter) => {
    const socket = connect(port, '127.0.0.1', () =>
      socket.write(`GET ${chemin} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`),
    );
    socket.on('data', () => {});
    socket.on('end', () => resoudre(performance.now() - debut));
    socket.on('error', rejeter);
  });
}

export async function latences(port, chemin, nombre) {
  const durees = [];
  for (let i = 0; i < nombre; i++) durees.push(await uneRequete(port, chemin));
  const vingtPremieres = durees.slice(0, 20).reduce((a, b) => a + b, 0);
  durees.sort((a, b) => a - b);
  return { mediane: durees[nombre >> 1], p95: durees[Math.floor(nombre * 0.95)], vingtPremieres };
}

/**
 * Prints, for two servers side by side, the requests/s of three addresses under wrk
 * and the latency of one request at a time. `verifier(chemin)` may refuse an address first.
 */
export async function comparerServeurs(premier, second, { duree, connexions, script, verifier = async () => {} }) {
  console.log(`wrk, ${connexions} connexions, ${duree} s par mesure, une connexion par requête ; ${cpus().length} cœurs`);
  console.log('adresse'.padEnd(34), `${premier.nom} (req/s)`.padStart(14), `${second.nom} (req/s)`.padStart(14), 'rapport'.padStart(8));
  for (const chemin of ['/api/wifi/info', '/favicon.svg', `/assets/${script}`]) {
    await verifier(chemin);
    const a = requetesParSeconde(`http://127.0.0.1:${premier.port}${chemin}`, duree, connexions);
    const b = requetesParSeconde(`http://127.0.0.1:${second.port}${chemin}`, duree, connexions);
    console.log(chemin.padEnd(34), a.toFixed(0).padStart(14), b.toFixed(0).padStart(14), (a / b).toFixed(3).padStart(8));
  }
  const sequentielles = 200;
  console.log(`\nlatence d'une requête à la fois (${sequentielles} requêtes GET /api/wifi/info, une connexion chacune)`);
  console.log('serveur'.padEnd(10), 'médiane (ms)'.padStart(14), 'p95 (ms)'.padStart(10), '20 de suite (ms)'.padStart(18));
  for (const { nom, port } of [premier, second]) {
    const { mediane, p95, vingtPremieres } = await latences(port, '/api/wifi/info', sequentielles);
    console.log(nom.padEnd(10), mediane.toFixed(2).padStart(14), p95.toFixed(2).padStart(10), vingtPremieres.toFixed(1).padStart(18));
  }
}
