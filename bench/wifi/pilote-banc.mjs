// What the Wi-Fi server benchmarks share: the host's server started through the
// pilot's commands on its standard input, requests per second measured with wrk,
// and the latency of one request at a time on a new connection each.
import { execFileSync, spawn } from 'node:child_process';
import { connect } from 'node:net';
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
