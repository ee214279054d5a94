import assert from 'node:assert/strict';
import { access, readFile } from 'node:fs/promises';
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
    nomFichier: 'Quittance mars.csv',
    contenuBase64: Buffer.from(contenu).toString('base64'),
    ouvrirApres: false,
  });
  const attendu = join(maison, 'Documents', 'KORVAL Domaris Pro', 'Quittance mars.csv');
  assert.equal(chemin, attendu);
  assert.equal(await readFile(attendu, 'utf8'), contenu);
});

test('les erreurs de commande parviennent à la page en français', async () => {
  const cas = [
    ['enregistrer_fichier_local', { nomFichier: 'a.pdf', contenuBase64: 'QU*D', ouvrirApres: false },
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

test('un cadre d’une autre origine dans la page n’atteint pas le pont', async () => {
  // A sandboxed frame has an opaque origin, though the page made its content.
  await session.executer(`
    const cadre = document.createElement('iframe');
    cadre.setAttribute('sandbox', 'allow-scripts');
    cadre.src = URL.createObjectURL(new Blob(['<p>cadre</p>'], { type: 'text/html' }));
    await new Promise((charge) => { cadre.onload = charge; document.body.prepend(cadre); });
  `);
  await session.cadre(0);
  const vu = await session.executer(`
    const canal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.korval;
    let essai = 'aucun canal';
    if (canal) {
      const args = { nomFichier: 'intrus.csv', contenuBase64: 'QUJD', ouvrirApres: false };
      essai = await canal
        .postMessage(JSON.stringify({ commande: 'enregistrer_fichier_local', arguments: JSON.stringify(args) }))
        .then(() => 'écrit', (e) => 'refusé : ' + e);
    }
    return { pont: typeof window.korvalInvoquer, essai };
  `);
  await session.cadre(null);
  assert.deepEqual(vu, { ok: { pont: 'undefined', essai: 'aucun canal' } });
  await assert.rejects(access(join(maison, 'Documents', 'KORVAL Domaris Pro', 'intrus.csv')));
});

test('la politique de la page refuse les cadres data: et garde le cadre vide de même origine', async () => {
  const vu = await session.executer(`
    const charger = (cadre) =>
      new Promise((fin) => { cadre.onload = () => fin(true); setTimeout(() => fin(false), 3000); document.body.prepend(cadre); });
    const donnees = document.createElement('iframe');
    donnees.src = 'data:text/html,<p>x</p>';
    const bloque = await new Promise((fin) => {
      document.addEventListener('securitypolicyviolation', (e) => fin(e.violatedDirective), { once: true });
      document.body.prepend(donnees);
      setTimeout(() => fin('aucune violation'), 3000);
    });
    const vide = document.createElement('iframe');
    await charger(vide);
    vide.contentDocument.body.innerHTML = '<p id="imprime">Quittance</p>';
    return { bloque, imprime: vide.contentDocument.getElementById('imprime').textContent };
  `);
  assert.deepEqual(vu, { ok: { bloque: 'frame-src', imprime: 'Quittance' } });
});
