// Files leaving the real window: an encrypted backup and a CSV export are written
// by the host into Documents/KORVAL Domaris Pro, and the banner gives their path.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { environnement, maisonTemporaire, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';


test('une sauvegarde chiffrée et un CSV arrivent dans Documents', async () => {
  const maison = await maisonTemporaire();
  const dossier = join(maison, 'Documents', 'KORVAL Domaris Pro');
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(maison) });
  try {
    await creerProprietaire(session);
    await session.cliquer(id('charger-exemples-accueil'));
    await session.attendreTexte(id('kpi-total-fiches'), /15/);

    await session.cliquer(id('bouton-parametres'));
    await session.cliquer(id('btn-exporter-sauvegarde'));
    await session.saisir(id('input-phrase-sauvegarde'), 'Phrase de Mireille');
    await session.saisir(id('input-phrase-sauvegarde-confirmation'), 'Phrase de Mireille');
    await session.cliquer(id('confirmer-sauvegarde'));
    const banniere = await session.attendreTexte(id('message-parametres'), /Fichier enregistré dans : /, 30000);
    const [, cheminSauvegarde] = banniere.match(/^Sauvegarde chiffrée AES-256-GCM créée\. Fichier enregistré dans : (.+\.korval\.json)/);
    assert.equal(join(dossier, cheminSauvegarde.split('/').pop()), cheminSauvegarde);
    const enveloppe = JSON.parse(await readFile(cheminSauvegarde, 'utf8'));
    assert.deepEqual(Object.keys(enveloppe), ['version', 'algorithme', 'kdf', 'iterations', 'sel', 'iv', 'donnees']);

    await session.cliquer(id('nav-module1'));
    await session.cliquer(id('csv-export-module1'));
    const message = await session.attendreTexte(id('message-info-module'), /Fichier enregistré dans : /);
    const [, cheminCsv] = message.match(/^3 ligne\(s\) CSV exportée\(s\)\. Fichier enregistré dans : (.+\.csv)/);
    assert.match(cheminCsv, new RegExp(`^${dossier}/module1-\\d{2}-\\d{2}-\\d{4}\\.csv$`));
    const csv = await readFile(cheminCsv, 'utf8');
    assert.ok(csv.startsWith('\uFEFFCode logement;'));
    assert.equal(csv.split('\r\n').length, 4);
  } finally {
    await session.fermer();
  }
});
