// Documents in the real window: "Exporter PDF" writes a PDF into Documents and opens
// it, "WhatsApp" hands the summary link to the system; a stub xdg-open on PATH
// records what the host asked it to open.
import assert from 'node:assert/strict';
import { chmod, mkdir, readdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { environnement, maisonTemporaire, pause, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';


async function xdgOpenTemoin(maison) {
  const dossier = join(maison, 'bin');
  const trace = join(maison, 'xdg-open.trace');
  await mkdir(dossier);
  await writeFile(join(dossier, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$1" >> '${trace}'\n`);
  await chmod(join(dossier, 'xdg-open'), 0o755);
  return { dossier, trace };
}

async function lignesTrace(trace, nombre) {
  for (let essai = 0; essai < 100; essai++) {
    const lignes = (await readFile(trace, 'utf8').catch(() => '')).split('\n').filter(Boolean);
    if (lignes.length >= nombre) return lignes;
    await pause(100);
  }
  assert.fail(`xdg-open n'a pas reçu ${nombre} demande(s)`);
}

test('une fiche exportée en PDF dans Documents puis ouverte ; son récapitulatif envoyé à WhatsApp', async () => {
  const maison = await maisonTemporaire();
  const { dossier, trace } = await xdgOpenTemoin(maison);
  const env = environnement(maison, { PATH: `${dossier}:${process.env.PATH}` });
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await creerProprietaire(session);
    await session.cliquer(id('charger-exemples-accueil'));
    await session.attendreTexte(id('kpi-total-fiches'), /15/);

    await session.cliquer(id('nav-module3'));
    await session.cliquer(`${id('liste-module3')} tbody tr [aria-label="Ouvrir"]`);
    await session.cliquer(id('pdf-module3'));
    const message = await session.attendreTexte(id('message-info-module'), /Fichier enregistré dans : /, 60000);
    const dossierDocuments = join(maison, 'Documents', 'KORVAL Domaris Pro');
    const [fichier] = await readdir(dossierDocuments);
    assert.match(fichier, /^(quittance|recu-partiel)-quit-dmx-\d+[a-z0-9-]*\.pdf$/);
    assert.match(message, new RegExp(`Fichier enregistré dans : ${join(dossierDocuments, fichier)} \\(Portrait \\(A4 vertical\\)\\)`));
    const octets = await readFile(join(dossierDocuments, fichier));
    assert.equal(octets.subarray(0, 5).toString('latin1'), '%PDF-');
    assert.deepEqual(await lignesTrace(trace, 1), [join(dossierDocuments, fichier)]);

    await session.cliquer(id('whatsapp-module3'));
    await session.attendreTexte(id('message-info-module'), /WhatsApp ouvert avec le récapitulatif de la fiche\./);
    const lien = new URL((await lignesTrace(trace, 2))[1]);
    // The tenant's number when the rent links to a lease with one, else no recipient: never a third party.
    assert.match(lien.origin + lien.pathname, /^https:\/\/wa\.me\/(242\d{9})?$/);
    assert.match(lien.searchParams.get('text'), /^\*Mon Entreprise — Quittance de loyer\*\n- N° quittance : QUIT-DMX-/);
  } finally {
    await session.fermer();
  }
});
