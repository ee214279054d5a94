import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { environnement, maisonTemporaire, ORIGINE, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';

let maison;
let session;

before(async () => {
  maison = await maisonTemporaire();
  session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(maison) });
  await session.naviguer(ORIGINE + 'index.html');
});

after(() => session?.fermer());

const invoquer = (commande, args) =>
  session.executer(
    'const [c, a] = args; return JSON.parse(await window.korvalInvoquer(c, JSON.stringify(a)));',
    commande,
    args,
  );

test('la page de l’application trouve le pont injecté', async () => {
  assert.equal(await session.titre(), 'KORVAL Domaris Pro — Application hors ligne KORVAL');
  assert.deepEqual(await session.executer('return typeof window.korvalInvoquer;'), { ok: 'function' });
});

test('la page enregistre un fichier dans Documents par le pont', async () => {
  const contenu = 'Quittance de loyer — mars 2026\n';
  const { ok: chemin } = await invoquer('enregistrer_fichier_local', {
    dossierApp: 'KORVAL Domaris Pro',
    nomFichier: 'Quittance mars.txt',
    contenuBase64: Buffer.from(contenu).toString('base64'),
    ouvrirApres: false,
  });
  const attendu = join(maison, 'Documents', 'KORVAL Domaris Pro', 'Quittance mars.txt');
  assert.equal(chemin, attendu);
  assert.equal(await readFile(attendu, 'utf8'), contenu);
});

test('les erreurs de commande parviennent à la page en français', async () => {
  const cas = [
    ['enregistrer_fichier_local', { dossierApp: 'K', nomFichier: 'a.pdf', contenuBase64: 'QU*D', ouvrirApres: false },
      'Caractère base64 invalide'],
    ['commande_inconnue', {}, 'Commande inconnue : commande_inconnue'],
    ['ouvrir_url_externe', { url: 42 }, 'Argument invalide pour ouvrir_url_externe : url doit être un texte'],
    ['ouvrir_url_externe', { url: 'http://wa.me/242' },
      'Lien refusé : seuls les liens WhatsApp (https://wa.me/...) peuvent être ouverts.'],
  ];
  for (const [commande, args, message] of cas) {
    assert.deepEqual(await invoquer(commande, args), { erreur: message }, commande);
  }
});
