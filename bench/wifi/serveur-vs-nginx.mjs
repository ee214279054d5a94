// Requests per second of the Wi-Fi host's server and of nginx on the same machine,
// in the same run, every request on a new connection ("Connection: close", as the
// host's server closes after each answer): GET /api/wifi/info, a small static file
// and the application script; then the latency of one request at a time (a new
// connection each, one after the other), as a collaborator's page sees it. Both
// listen on 127.0.0.1 only; nginx serves dist/ and answers /api/wifi/info with the
// same bytes. Needs build/ (./test or ./run), wrk and nginx (scripts/install-deps).
//   node bench/wifi/serveur-vs-nginx.mjs [seconds per measure, default 10]
import { spawn } from 'node:child_process';
import { mkdtemp, mkdir, readdir, rm, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { comparerServeurs, demarrerPilote } from './pilote-banc.mjs';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const dist = join(racine, 'dist');
const duree = Number(process.argv[2] ?? 10);
const connexions = 20;
const travail = await mkdtemp(join(tmpdir(), 'korval-banc-wifi-'));
const processus = [];

// The host's server, driven through its commands on the pilot's standard input.
const { processus: pilote, port: portHote } = await demarrerPilote(join(racine, 'build/host/tests/korval_pilote_wifi'), [
  join(travail, 'local'),
]);
processus.push(pilote);
const info = await (await fetch(`http://127.0.0.1:${portHote}/api/wifi/info`)).text();

const portLibre = () =>
  new Promise((resoudre) => {
    const serveur = createServer().listen(0, '127.0.0.1', () => {
      const { port } = serveur.address();
      serveur.close(() => resoudre(port));
    });
  });
const portNginx = await portLibre();
await mkdir(join(travail, 'nginx', 'logs'), { recursive: true });
await writeFile(
  join(travail, 'nginx', 'nginx.conf'),
  `worker_processes auto;
pid ${travail}/nginx/nginx.pid;
error_log ${travail}/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path ${travail}/nginx/tmp;
  types { text/html html; application/javascript js; image/svg+xml svg; }
  server {
    listen 127.0.0.1:${portNginx};
    root ${dist};
    add_header Cache-Control no-store;
    location = /api/wifi/info { default_type "application/json; charset=utf-8"; return 200 '${info}'; }
  }
}
`,
);
processus.push(spawn('nginx', ['-p', join(travail, 'nginx'), '-c', join(travail, 'nginx', 'nginx.conf'), '-g', 'daemon off;']));
await new Promise((resoudre) => setTimeout(resoudre, 500));

async function memeReponse(chemin) {
  const corps = async (port) => Buffer.from(await (await fetch(`http://127.0.0.1:${port}${chemin}`)).arrayBuffer());
  return (await corps(portHote)).equals(await corps(portNginx));
}

try {
  const script = (await readdir(join(dist, 'assets'))).find((nom) => /^index-.*\.js$/.test(nom));
  await comparerServeurs({ nom: 'hôte', port: portHote }, { nom: 'nginx', port: portNginx }, {
    duree,
    connexions,
    script,
    verifier: async (chemin) => {
      if (!(await memeReponse(chemin))) throw new Error(`réponses différentes pour ${chemin}`);
    },
  });
} finally {
  for (const p of processus) p.kill();
  await rm(travail, { recursive: true, force: true });
}
