// The window of the webview library's backend (GTK 4 and WebKitGTK 6.0 here, the
// same code as the Windows program's), chosen with KORVAL_COQUILLE=webview: its
// title and sizes, the interface served from 127.0.0.1:47819, the first run and a
// record kept across a restart, the bridge, and the start failures that write nothing.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdtemp, readdir, readFile, stat, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';
import { environnement, lancer, maisonTemporaire, pause, PRODUIT, TITRE } from './application.mjs';
import { id } from './ouverture.mjs';
import { ADRESSE, PORT_FENETRE, PRODUIT_WEBVIEW, SessionWebview } from './pilote-webview.mjs';
import * as x11 from './x11.mjs';

const MESSAGE_ECHEC = "Erreur au démarrage de l'application KORVAL : ";
const PIN = '135790';
const dossierDonnees = (maison) => join(maison, '.local/share/KORVAL/com.korval.domaris');

async function contenuRecursif(dossier) {
  return readdir(dossier, { recursive: true });
}

test('le programme choisit la fenêtre webview, qui s’ouvre telle que configurée sans GTK 3', async (t) => {
  const { stdout } = await promisify(execFile)('readelf', ['-d', PRODUIT_WEBVIEW]);
  assert.doesNotMatch(stdout, /gtk-3|webkit2gtk/, 'l’exécutable webview ne doit pas lier GTK 3');

  const maison = await maisonTemporaire();
  const application = lancer(PRODUIT, environnement(maison, { KORVAL_COQUILLE: 'webview' }));
  t.after(() => application.processus.kill());
  const fenetre = await x11.attendreFenetre(TITRE);
  assert.equal(await readFile(`/proc/${application.processus.pid}/cmdline`, 'utf8'), `${PRODUIT_WEBVIEW}\0`);
  assert.deepEqual(await x11.taille(fenetre), { largeur: 1200, hauteur: 800 });
  // The library gives the size limits once its window is shown: wait for them.
  let minimale = null;
  for (let essai = 0; essai < 100 && !minimale; essai += 1, await pause(50)) minimale = await x11.tailleMinimale(fenetre);
  assert.deepEqual(minimale, { largeur: 360, hauteur: 560 });
  assert.equal((await stat(dossierDonnees(maison))).mode & 0o777, 0o700);

  // A blank window has one or two colours; the rendered page has text and its header.
  let couleurs = 0;
  for (let essai = 0; essai < 200 && couleurs < 50; essai += 1) couleurs = await x11.couleursFenetre(fenetre);
  assert.ok(couleurs >= 50, `fenêtre presque uniforme (${couleurs} couleurs)`);

  await x11.redimensionner(fenetre, 200, 300);
  await pause(300);
  assert.deepEqual(await x11.taille(fenetre), { largeur: 360, hauteur: 560 });

  await x11.fermer(fenetre);
  assert.equal((await application.fin).code, 0);
});

test('premier lancement, une fiche et un document : tout est retrouvé au redémarrage, même port', async (t) => {
  const maison = await maisonTemporaire();
  const env = environnement(maison);
  const premiere = await SessionWebview.ouvrir(env);
  t.after(() => premiere.processus.kill());

  assert.deepEqual(await premiere.executer('return location.href;'), { ok: ADRESSE });
  const politique = await premiere.executer("return (await fetch('/')).headers.get('content-security-policy');");
  assert.match(politique.ok, /^default-src 'self' .*connect-src 'self' http:\/\/127\.0\.0\.1:\*/);

  await premiere.saisir(id('champ-pin'), PIN);
  await premiere.cliquer(id('bouton-creer-proprietaire'));
  await premiere.attendreTexte(id('accueil'), /Tableau de bord/);
  await premiere.cliquer(id('nav-module1'));
  await premiere.cliquer(id('ajouter-module1'));
  for (const [cle, valeur] of [
    ['designation_bien', 'Villa Mpila'],
    ['quartier_adresse', 'Mpila, avenue de la Paix'],
    ['surface_pieces', '4 pièces · 120 m²'],
    ['quantite', '2'],
    ['prix_unitaire', '150000'],
    ['montant_verse', '300000'],
  ])
    await premiere.saisir(id(`champ-${cle}`), valeur);
  await premiere.cliquer(id('bouton-enregistrer'));
  await premiere.attendreTexte(id('message-info-module'), /Enregistrement créé avec succès\./);

  const invoquer = (commande, args) =>
    premiere.executer(
      'const [c, a] = args; return JSON.parse(await window.korvalInvoquer(c, JSON.stringify(a)));',
      commande,
      args,
    );
  const contenu = 'Quittance de loyer — mars 2026\n';
  const fichier = join(maison, 'Documents', 'KORVAL Domaris Pro', 'Quittance mars.csv');
  assert.deepEqual(
    await invoquer('enregistrer_fichier_local', {
      dossierApp: 'KORVAL Domaris Pro',
      nomFichier: 'Quittance mars.csv',
      contenuBase64: Buffer.from(contenu).toString('base64'),
      ouvrirApres: false,
    }),
    { ok: fichier },
  );
  assert.equal(await readFile(fichier, 'utf8'), contenu);
  assert.deepEqual(
    await invoquer('enregistrer_fichier_local', {
      dossierApp: 'KORVAL Domaris Pro', nomFichier: 'a.pdf', contenuBase64: 'QU*D', ouvrirApres: false,
    }),
    { erreur: 'Caractère base64 invalide' },
  );
  assert.equal(await premiere.fermer(), 0);

  // The web view's storage lives in the private data folder.
  assert.ok((await contenuRecursif(join(dossierDonnees(maison), 'webview'))).some((f) => /IndexedDB/.test(f)));

  const seconde = await SessionWebview.ouvrir(env);
  t.after(() => seconde.processus.kill());
  await seconde.attendreTexte(id('ecran-connexion'), /Saisissez votre code PIN/);
  await seconde.saisir(id('login-pin'), PIN);
  await seconde.cliquer(id('bouton-deverrouiller'));
  await seconde.attendreTexte(id('accueil'), /Tableau de bord/);
  await seconde.cliquer(id('nav-module1'));
  await seconde.attendreTexte(id('liste-module1'), /Villa Mpila/);
  assert.equal(await seconde.fermer(), 0);
});

test('un cadre d’une autre origine dans la page n’obtient rien du pont', async (t) => {
  const maison = await maisonTemporaire();
  const session = await SessionWebview.ouvrir(environnement(maison));
  t.after(() => session.processus.kill());
  // A sandboxed frame has an opaque origin, though the page made its content; it
  // posts to the library's channel directly, as the bound function would, without
  // the page's token.
  const vu = await session.executer(`
    const cadre = document.createElement('iframe');
    cadre.setAttribute('sandbox', 'allow-scripts');
    const script = \`
      const canal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.__webview__;
      const args = JSON.stringify({ nomFichier: 'intrus.csv', contenuBase64: 'QUJD', ouvrirApres: false });
      if (canal) canal.postMessage(JSON.stringify({ id: 'intrus', method: 'korvalPont',
        params: ['faux', JSON.stringify({ commande: 'enregistrer_fichier_local', arguments: args })] }));
      parent.postMessage({ pont: typeof window.korvalInvoquer, canal: Boolean(canal) }, '*');\`;
    cadre.src = URL.createObjectURL(new Blob(['<script>' + script + '</' + 'script>'], { type: 'text/html' }));
    const message = new Promise((recu) => window.addEventListener('message', (e) => recu(e.data), { once: true }));
    document.body.prepend(cadre);
    return message;`);
  // WebKitGTK gives every frame the library's channel: only the token stops it.
  assert.deepEqual(vu.ok, { pont: 'undefined', canal: true });
  // The bridge runs calls in the order they came: once the page's own call is
  // answered, the frame's would have been run.
  await session.executer("await window.korvalInvoquer('commande_inconnue', '{}').catch(() => {});");
  await assert.rejects(stat(join(maison, 'Documents', 'KORVAL Domaris Pro', 'intrus.csv')));
  assert.equal(await session.fermer(), 0);
});

test('les échecs de démarrage se disent en français et n’écrivent rien', async (t) => {
  const seul = await mkdtemp(join(tmpdir(), 'korval-seul-'));
  await copyFile(PRODUIT_WEBVIEW, join(seul, 'korval_domaris_pro_webview'));
  const invalide = await mkdtemp(join(tmpdir(), 'korval-invalide-'));
  await writeFile(join(invalide, 'libwebview-x64.so'), 'pas une bibliothèque');

  const occupant = createServer();
  await new Promise((ok) => occupant.listen(PORT_FENETRE, '127.0.0.1', ok));
  t.after(() => occupant.close());

  const cas = [
    ['port pris', PRODUIT, { KORVAL_COQUILLE: 'webview' },
      new RegExp(`^${MESSAGE_ECHEC}le port ${PORT_FENETRE} de 127\\.0\\.0\\.1, .*relancez l'application\\n$`)],
    ['bibliothèque absente', join(seul, 'korval_domaris_pro_webview'), {},
      /^Erreur au démarrage de l'application KORVAL : la bibliothèque de fenêtre libwebview-x64\.so est introuvable/],
    ['bibliothèque invalide', join(seul, 'korval_domaris_pro_webview'), { KORVAL_WEBVIEW_BIBLIOTHEQUE: invalide },
      /^Erreur au démarrage de l'application KORVAL : la bibliothèque de fenêtre .*libwebview-x64\.so ne se charge pas/],
    ['sans affichage', PRODUIT, { KORVAL_COQUILLE: 'webview', DISPLAY: '', WAYLAND_DISPLAY: '' },
      /^Erreur au démarrage de l'application KORVAL : aucun affichage graphique accessible/],
  ];
  for (const [nom, binaire, variables, attendu] of cas) {
    const maison = await maisonTemporaire();
    const { code, erreurs } = await lancer(binaire, environnement(maison, variables)).fin;
    assert.equal(code, 1, nom);
    assert.match(erreurs, attendu, nom);
    assert.deepEqual(await contenuRecursif(maison), [], `${nom} : rien d’écrit`);
  }
});
