// Training in the real window: an evaluation passed, then its certificate written
// into Documents by the native command and handed to the default program.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmod, mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { environnement, maisonTemporaire, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';

// Position (from 1) of the right option of q1 to q5.
const BONNES = [1, 2, 2, 1, 2];

/** A stand-in for xdg-open that notes what it was asked to open. */
async function ouvreurFactice(maison) {
  const dossier = join(maison, 'bin');
  await mkdir(dossier);
  const script = join(dossier, 'xdg-open');
  await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> "${join(maison, 'ouverts.txt')}"\n`);
  await chmod(script, 0o755);
  return dossier;
}

/** What the stand-in was asked to open, once it has run (it is started, never waited for). */
async function lireOuverts(maison) {
  for (let essai = 0; essai < 50; essai += 1) {
    const texte = await readFile(join(maison, 'ouverts.txt'), 'utf8').catch(() => '');
    if (texte) return texte;
    await new Promise((r) => setTimeout(r, 100));
  }
  return '';
}

test('un certificat est écrit dans Documents puis ouvert', async () => {
  const maison = await maisonTemporaire();
  const bin = await ouvreurFactice(maison);
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(maison, { PATH: `${bin}:${process.env.PATH}` }) });
  try {
    await creerProprietaire(session);

    await session.cliquer(id('nav-formation'));
    await session.cliquer(id('evaluer-module2'));
    for (const [i, bonne] of BONNES.entries())
      await session.cliquer(`${id('quiz-formation')} fieldset:nth-of-type(${i + 1}) label:nth-of-type(${bonne}) input`);
    await session.cliquer(id('soumettre-quiz-formation'));
    await session.attendreTexte(id('message-formation'), /20\/20 \(5\/5 bonnes réponses\)/);

    await session.cliquer(id('certificat-module2'));
    await session.cliquer(id('telecharger-titre-pdf'));
    const message = await session.attendreTexte(id('message-formation'), /Fichier enregistré dans : /, 60000);
    const chemin = /Fichier enregistré dans : (.+\.pdf)/.exec(message)[1];
    assert.match(chemin, new RegExp(`^${join(maison, 'Documents', 'KORVAL Domaris Pro')}/Certificat-KORVAL-CERT-DMX-MODULE2-\\d{4}\\.pdf$`));
    assert.equal((await readFile(chemin)).subarray(0, 5).toString(), '%PDF-');
    assert.match(execFileSync('pdfinfo', [chemin], { encoding: 'utf8' }), /^Pages:\s+1$/m);
    assert.equal(await lireOuverts(maison), `${chemin}\n`);
  } finally {
    await session.fermer();
  }
});
