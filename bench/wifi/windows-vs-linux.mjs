// Requests per second of the Wi-Fi host's server in its Linux build and in its
// Windows build run under Wine, on the same machine in the same run, every request
// on a new connection; then the latency of one request at a time. Both listen on
// 127.0.0.1 only. Wine is not Windows: no target, the figures show regressions.
// Needs build/ and build-windows/ (scripts/construire, scripts/construire-windows),
// wrk and wine (scripts/install-deps).
//   node bench/wifi/windows-vs-linux.mjs [seconds per measure, default 10]
import { execFileSync } from 'node:child_process';
import { mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { comparerServeurs, demarrerPilote } from './pilote-banc.mjs';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const duree = Number(process.argv[2] ?? 10);
const connexions = 20;
const travail = await mkdtemp(join(tmpdir(), 'korval-banc-windows-'));
const processus = [];
// A throw-away Wine prefix, without display, Mono or Gecko.
const wine = {
  ...process.env,
  WINEPREFIX: join(travail, 'wine'),
  WINEARCH: 'win64',
  WINEDEBUG: '-all',
  WINEDLLOVERRIDES: 'mscoree,mshtml=;winebrowser.exe=d',
  DISPLAY: '',
};

try {
  execFileSync('wine', ['wineboot', '--init'], { env: wine, stdio: 'ignore' });
  const linux = await demarrerPilote(join(racine, 'build/host/tests/korval_pilote_wifi'), [join(travail, 'linux')]);
  processus.push(linux.processus);
  const windows = await demarrerPilote(
    'wine',
    [join(racine, 'build-windows/host/tests/korval_pilote_wifi.exe'), `Z:${join(travail, 'windows').replaceAll('/', '\\')}`],
    { env: wine },
  );
  processus.push(windows.processus);

  const script = (await readdir(join(racine, 'dist', 'assets'))).find((nom) => /^index-.*\.js$/.test(nom));
  await comparerServeurs({ nom: 'Wine', port: windows.port }, { nom: 'Linux', port: linux.port }, { duree, connexions, script });
} finally {
  for (const p of processus) p.kill();
  try {
    execFileSync('wineserver', ['-k'], { env: wine, stdio: 'ignore' });
  } catch {
    // no Wine server left to stop
  }
  await rm(travail, { recursive: true, force: true });
}
