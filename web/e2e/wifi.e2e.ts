import { expect, test, type Browser, type Page } from '@playwright/test';
import { capturer, creerProprietaire, lireTable } from './outils';
import { activerPartage, ajouterCollaborateur, connecterCollaborateur, HoteWifi, NOM_HOTE, navigateurCollaborateurs, saisirQuittance } from './wifi-hote';

// Hashing 600,000 PBKDF2 rounds without Web Crypto takes seconds per secret.
test.setTimeout(180000);

let hote: HoteWifi;
let collaborateurs: Browser;

test.beforeEach(() => {
  hote = new HoteWifi();
});
test.afterEach(() => hote.arreter());
test.beforeAll(async () => {
  collaborateurs = await navigateurCollaborateurs();
});
test.afterAll(async () => {
  await collaborateurs.close();
});

/** Creates a collaborator from the team screen's form, whose message the screen then shows. */
async function creerParFormulaire(page: Page, identifiant: string) {
  await page.getByTestId('nav-equipe').click();
  await page.getByTestId('collab-nom').fill(`${identifiant} Nouvelle`);
  await page.getByTestId('collab-id').fill(identifiant);
  await page.getByTestId('collab-mdp').fill('initial9');
  await page.getByTestId('collab-pin').fill('444444');
  await page.getByTestId('btn-creer-collab').click();
  await expect(page.getByTestId('message-equipe')).toContainText('Collaborateur créé (premier accès protégé).', { timeout: 30000 });
}

const annee = new Date().getFullYear();

test('invitation, premier accès, une quittance qui arrive dans la base et le journal du propriétaire', async ({ page }) => {
  await hote.brancher(page);
  await creerProprietaire(page);
  await ajouterCollaborateur(page, { identifiant: 'awa', role: 'operateur', pin: '111111', mdp: 'initial1', premierAcces: true, code: '246810' });
  await creerParFormulaire(page, 'zoe');
  const adresse = await activerPartage(page);
  await expect(page.getByTestId('message-equipe')).toContainText('Partage Wi-Fi local actif sur http://');

  const collab = await (await collaborateurs.newContext()).newPage();
  await collab.goto(`${adresse}/rejoindre-equipe?invite=246810`);
  expect(await collab.evaluate(() => window.isSecureContext)).toBe(false);
  await expect(collab.getByTestId('wifi-input-code')).toHaveValue('246810');
  await expect(collab.getByTestId('wifi-input-code')).toBeFocused();
  await collab.getByTestId('btn-verifier-invitation-wifi').click();
  await expect(collab.getByTestId('info-rejoindre')).toContainText('Invitation validée pour Awa Collaborateur. Connectez-vous et personnalisez');
  await expect(collab.getByTestId('wifi-login-identifiant')).toHaveValue('awa');
  await expect(collab.getByTestId('wifi-login-mdp')).toBeFocused();
  await collab.getByTestId('wifi-login-mdp').fill('initial1');
  await collab.getByTestId('wifi-login-pin').fill('111111');
  await collab.getByTestId('wifi-new-mdp').fill('personnel9');
  await collab.getByTestId('wifi-new-mdp-confirm').fill('personnel9');
  await collab.getByTestId('wifi-new-pin').fill('111111');
  await collab.getByTestId('wifi-new-pin-confirm').fill('111111');
  await collab.getByTestId('btn-connexion-collaborateur-wifi').click();
  await expect(collab.getByTestId('erreur-rejoindre')).toHaveText('Choisissez un PIN personnel différent du PIN initial.');
  await collab.getByTestId('wifi-new-pin').fill('222222');
  await collab.getByTestId('wifi-new-pin-confirm').fill('222222');
  await collab.getByTestId('btn-connexion-collaborateur-wifi').click();
  await expect(collab.getByTestId('btn-connexion-collaborateur-wifi')).toHaveText(/Authentification sécurisée/);
  await expect(collab.getByTestId('banniere-wifi-secondaire')).toContainText('Connecté au Wi-Fi équipe · Awa Collaborateur (Opérateur)', { timeout: 90000 });
  // The owner's table learns of the first access with the next pull.
  await expect(page.locator('tr[data-compte="awa"] td').nth(3)).toHaveText('Personnalisé', { timeout: 15000 });
  await capturer(collab, 'wifi-collaborateur-accueil');

  await collab.getByTestId('nav-module3').click();
  await saisirQuittance(collab, 'LOG-DMX-001 — Awa');
  await expect(collab.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');

  await expect.poll(async () => (await lireTable(page, 'loyers_quittances')).map((f) => f.logement_locataire), { timeout: 15000 }).toEqual(['LOG-DMX-001 — Awa']);
  const journal = await lireTable(page, 'journal');
  expect(journal.some((e) => e.action === 'CREATION' && e.utilisateur === 'awa')).toBe(true);
  expect(journal.some((e) => e.action === 'DEMARRAGE_WIFI_LOCAL')).toBe(true);
  await expect(page.getByTestId('table-appareils-wifi')).toContainText('Awa Collaborateur (awa)');
  await capturer(page, 'wifi-proprietaire-carte');
});

async function partageAvec(page: import('@playwright/test').Page, comptes: { identifiant: string; role: string; pin: string }[]) {
  await hote.brancher(page);
  await creerProprietaire(page);
  for (const compte of comptes) await ajouterCollaborateur(page, compte);
  return activerPartage(page);
}

async function collaborateur(adresse: string, identifiant: string, pin: string) {
  const contexte = await collaborateurs.newContext();
  const page = await contexte.newPage();
  await connecterCollaborateur(page, adresse, identifiant, pin);
  await page.getByTestId('nav-module3').click();
  return { contexte, page };
}

test('un 409 : garder ma version locale, puis prendre la version distante', async ({ page }) => {
  const adresse = await partageAvec(page, [
    { identifiant: 'awa', role: 'gestionnaire', pin: '111111' },
    { identifiant: 'bema', role: 'operateur', pin: '222222' },
  ]);
  const a = await collaborateur(adresse, 'awa', '111111');
  const b = await collaborateur(adresse, 'bema', '222222');
  await saisirQuittance(a.page, 'LOG-1 — départ');
  await expect(b.page.getByTestId('modifier-ligne-module3')).toHaveCount(1, { timeout: 10000 });

  const modifier = async (p: typeof a.page, texte: string) => {
    await p.getByTestId('champ-logement_locataire').fill(texte);
    await p.getByTestId('bouton-enregistrer').click();
  };
  await a.page.getByTestId('modifier-ligne-module3').click();
  await b.page.getByTestId('modifier-ligne-module3').click();
  await modifier(a.page, 'LOG-1 — par Awa');
  await expect(a.page.getByTestId('message-info-module')).toContainText('Modifications enregistrées.');
  await modifier(b.page, 'LOG-1 — par Bema');
  const dialogue = b.page.getByTestId('modal-conflits-sync');
  await expect(dialogue).toContainText('Conflit de synchronisation (1 restant)');
  await expect(dialogue).toContainText('Conflit Wi-Fi (HTTP 409)');
  await expect(dialogue.locator('tr.differe')).toContainText(['Logement & locataire']);
  await capturer(b.page, 'wifi-conflit');
  // On a phone no field name is cut inside a word.
  await b.page.setViewportSize({ width: 390, height: 844 });
  const motsCoupes = await dialogue.locator('tbody td:first-child').evaluateAll((cellules) =>
    cellules.flatMap((cellule) => {
      const texte = cellule.firstChild;
      if (!texte || texte.nodeType !== Node.TEXT_NODE) return [];
      return [...(texte.textContent ?? '').matchAll(/\S+/g)].flatMap((mot) => {
        const portee = document.createRange();
        portee.setStart(texte, mot.index);
        portee.setEnd(texte, mot.index + mot[0].length);
        return portee.getClientRects().length > 1 ? [mot[0]] : [];
      });
    }),
  );
  expect(motsCoupes).toEqual([]);
  await capturer(b.page, 'wifi-conflit-telephone');
  await b.page.getByTestId('conflit-garder-local').click();
  await expect(dialogue).toHaveCount(0);
  await expect.poll(async () => (await lireTable(page, 'loyers_quittances'))[0]?.logement_locataire, { timeout: 15000 }).toBe('LOG-1 — par Bema');

  // Both open the record again; Bema saves first, Awa's edit conflicts and takes Bema's.
  await expect(a.page.getByTestId('liste-module3')).toContainText('LOG-1 — par Bema', { timeout: 10000 });
  await a.page.getByTestId('modifier-ligne-module3').click();
  // On the phone the last message's toast sits over the row's button until closed.
  await b.page.getByTestId('message-info-module').getByRole('button', { name: 'Fermer' }).click();
  await b.page.getByTestId('modifier-ligne-module3').click();
  await modifier(b.page, 'LOG-1 — final');
  await expect(b.page.getByTestId('message-info-module')).toContainText('Modifications enregistrées.');
  await modifier(a.page, 'LOG-1 — perdu');
  await a.page.getByTestId('conflit-prendre-distant').click();
  await expect(a.page.getByTestId('liste-module3')).toContainText('LOG-1 — final');
  await expect.poll(async () => (await lireTable(page, 'loyers_quittances'))[0]?.logement_locataire, { timeout: 15000 }).toBe('LOG-1 — final');
});

test('une session Wi-Fi fermée garde la saisie en cours pour la prochaine connexion du même collaborateur', async ({ page }) => {
  const adresse = await partageAvec(page, [{ identifiant: 'awa', role: 'operateur', pin: '111111' }]);
  const { page: collab } = await collaborateur(adresse, 'awa', '111111');
  await collab.getByTestId('ajouter-module3').click();
  await collab.getByTestId('champ-logement_locataire').fill('LOG-1 — en cours');
  await collab.getByTestId('bouton-verrouiller').click();
  await collab.getByTestId('onglet-connexion-directe').click();
  await collab.getByTestId('wifi-login-identifiant').fill('awa');
  await collab.getByTestId('wifi-login-pin').fill('111111');
  await collab.getByTestId('btn-connexion-collaborateur-wifi').click();
  await collab.getByTestId('btn-reprendre-saisie').click({ timeout: 60000 });
  await expect(collab.getByTestId('champ-logement_locataire')).toHaveValue('LOG-1 — en cours');
});

test('hors ligne : trois changements envoyés une fois, dans l’ordre, au retour du réseau, renumérotés après ceux du propriétaire', async ({ page }) => {
  const adresse = await partageAvec(page, [{ identifiant: 'awa', role: 'operateur', pin: '111111' }]);
  const a = await collaborateur(adresse, 'awa', '111111');
  await a.contexte.setOffline(true);
  for (const n of [1, 2, 3]) {
    await saisirQuittance(a.page, `HL-${n}`);
    await expect(a.page.getByTestId('message-info-module')).toContainText(
      'Hors ligne : opération mise en brouillon local et sera synchronisée au retour du Wi-Fi.',
    );
  }
  await expect(a.page.getByTestId('banniere-wifi-secondaire')).toContainText('Hors ligne (brouillons locaux actifs)');
  await expect(a.page.getByTestId('compteur-brouillons-wifi')).toHaveText(' · 3 opération(s) en attente');
  await expect(a.page.getByTestId('liste-module3')).toContainText('HL-3');
  await capturer(a.page, 'wifi-hors-ligne');
  // A sheet first opened offline still shows its icons, kept by the page.
  await a.page.getByTestId('liste-module3').getByRole('button', { name: 'Ouvrir' }).first().click();
  await expect(a.page.getByTestId('modifier-fiche-module3')).toBeVisible();
  const iconesCassees = () =>
    a.page.locator('img.korval-icone').evaluateAll((images) =>
      (images as HTMLImageElement[]).filter((image) => !image.complete || image.naturalWidth === 0).map((image) => image.src),
    );
  await expect.poll(iconesCassees).toEqual([]);
  // The PDF generator, not fetched yet, cannot come: the failure says so in French.
  await a.page.getByTestId('pdf-module3').click();
  await expect(a.page.getByTestId('message-info-module')).toContainText("Le générateur PDF n'a pas pu être chargé");
  // Meanwhile the owner takes the year's first receipt number.
  await page.getByTestId('nav-module3').click();
  await saisirQuittance(page, 'PROPRIO-1');
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');
  await a.contexte.setOffline(false);
  await a.page.getByTestId('btn-sync-wifi-maintenant').click();
  await expect(a.page.getByTestId('compteur-brouillons-wifi')).toHaveCount(0, { timeout: 15000 });
  await expect(a.page.getByTestId('banniere-wifi-secondaire')).toContainText('Connecté au Wi-Fi équipe');
  await expect.poll(async () => (await lireTable(page, 'loyers_quittances')).length, { timeout: 15000 }).toBe(4);
  const journal = (await lireTable(page, 'journal')).filter((e) => e.action === 'CREATION').sort((x, y) => Number(x.ordre) - Number(y.ordre));
  const cibles = await lireTable(page, 'loyers_quittances');
  const ordre = journal.map((e) => cibles.find((f) => `loyers_quittances:${String(f.id)}` === e.cible)?.logement_locataire);
  expect(ordre).toEqual(['PROPRIO-1', 'HL-1', 'HL-2', 'HL-3']);
  const code = (n: number) => `LOY-${annee}-000${n}`;
  expect(cibles.map((f) => [f.logement_locataire, f.code_quittance]).sort()).toEqual([
    ['HL-1', code(2)],
    ['HL-2', code(3)],
    ['HL-3', code(4)],
    ['PROPRIO-1', code(1)],
  ]);
  expect((await lireTable(page, 'journal')).filter((e) => e.action === 'RENUMEROTATION').map((e) => e.details).sort()).toEqual([
    `${code(1)} → ${code(2)}`,
    `${code(2)} → ${code(3)}`,
    `${code(3)} → ${code(4)}`,
  ]);
});

test('un Lecteur ne voit aucune action d’écriture ; révocation ; rechargement pendant le partage', async ({ page }) => {
  const adresse = await partageAvec(page, [{ identifiant: 'lina', role: 'lecteur', pin: '333333' }]);
  const l = await collaborateur(adresse, 'lina', '333333');
  await expect(l.page.getByTestId('banniere-wifi-secondaire')).toContainText('Lina Collaborateur (Lecteur)');
  await expect(l.page.getByTestId('ajouter-module3')).toHaveCount(0);
  await expect(l.page.getByTestId('nav-equipe')).toHaveCount(0);

  await page.reload();
  await page.getByTestId('nav-equipe').click();
  await expect(page.getByTestId('badge-serveur-wifi')).toHaveText(`Actif · ${adresse.replace(NOM_HOTE, '127.0.0.1')}`);
  await expect(page.getByTestId('table-appareils-wifi')).toContainText('Lina Collaborateur (lina)', { timeout: 10000 });
  await creerParFormulaire(page, 'zoe');
  await page.getByRole('button', { name: 'Révoquer cet appareil' }).click();
  await expect(page.getByTestId('message-equipe')).toContainText('Appareil « lina (Navigateur collaborateur) » déconnecté et révoqué immédiatement.');
  await expect(l.page.getByTestId('erreur-rejoindre')).toHaveText('Session révoquée par le Propriétaire.', { timeout: 15000 });
  const journal = await lireTable(page, 'journal');
  expect(journal.some((e) => e.action === 'REVOCATION_APPAREIL_WIFI' && e.cible === 'lina (Navigateur collaborateur)')).toBe(true);
});

test('paquet de synchronisation exporté puis importé avec une suppression et un conflit', async ({ page }) => {
  await hote.brancher(page);
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await page.getByTestId('nav-equipe').click();
  await page.getByTestId('btn-exporter-paquet-sync').click();
  await expect(page.getByTestId('message-equipe')).toContainText('Paquet de synchronisation exporté (incluant 0 suppression(s)). Fichier enregistré dans :');
  const [nom, base64] = [...hote.fichiers][0]!;
  expect(nom).toMatch(/^sync-dmx-\d+\.json$/);
  const paquet = JSON.parse(Buffer.from(base64, 'base64').toString('utf8')) as { tables: Record<string, Record<string, unknown>[]> };
  const [premier, second] = paquet.tables.mes_logements!;
  const autre = { ...second, designation_bien: 'Modifiée ailleurs', modifie_le: new Date().toISOString() };
  const nouveau = { ...premier, id: 'nouvelle-fiche', designation_bien: 'Ajoutée par paquet' };
  const recu = {
    version_format: 1,
    genere_le: new Date().toISOString(),
    tables: { mes_logements: [autre, nouveau] },
    tombstones: [{ table: 'mes_logements', id: premier!.id, deleted_at: new Date().toISOString(), deleted_by: 'awa' }],
  };
  await page.getByTestId('input-importer-paquet-sync').setInputFiles({ name: 'paquet.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(recu)) });
  await expect(page.getByTestId('dialogue-import-paquet')).toContainText('1 ajouts, 0 modifications, 1 suppressions, 1 conflits');
  await page.getByTestId('bouton-confirmer-import-paquet').click();
  await expect(page.getByTestId('message-equipe')).toHaveText(/Synchronisation : 1 ajouté\(s\), 0 mis à jour, 1 supprimé\(s\), 1 conflit\(s\) à arbitrer\./);
  const dialogue = page.getByTestId('modal-conflits-sync');
  await expect(dialogue).toContainText('Conflit paquet local (.json)');
  await page.getByTestId('conflit-prendre-distant').click();
  await expect(dialogue).toHaveCount(0);
  const logements = await lireTable(page, 'mes_logements');
  expect(logements.find((f) => f.id === premier!.id)).toBeUndefined();
  expect(logements.find((f) => f.id === second!.id)).toMatchObject({ designation_bien: 'Modifiée ailleurs', version_enregistrement: 2 });
  expect(logements.some((f) => f.id === 'nouvelle-fiche')).toBe(true);

  await page.getByTestId('input-importer-paquet-sync').setInputFiles({ name: 'x.json', mimeType: 'application/json', buffer: Buffer.from('{"tables":{"mes_logements":[{"sans":"id"}]}}') });
  await expect(page.getByTestId('message-equipe')).toHaveText(/Fichier de synchronisation invalide\./);
});

test('un paquet de suppressions montre son plan et garde la fiche modifiée après la suppression', async ({ page }) => {
  await hote.brancher(page);
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect.poll(async () => (await lireTable(page, 'mes_logements')).length).toBe(3);
  // Deleted elsewhere now, before the owner edits one of the three here.
  const supprimeesLe = new Date().toISOString();
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('modifier-ligne-module1').first().click();
  await page.getByTestId('champ-designation_bien').fill('Villa rénovée');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Modifications enregistrées.');
  const logements = await lireTable(page, 'mes_logements');
  const modifiee = logements.find((f) => f.designation_bien === 'Villa rénovée')!;
  const tombstones = logements.map((f) => ({ table: 'mes_logements', id: f.id, deleted_at: supprimeesLe, deleted_by: 'awa' }));
  const fichier = { name: 'suppressions.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify({ version_format: 1, genere_le: supprimeesLe, tables: {}, tombstones })) };

  await page.getByTestId('nav-equipe').click();
  const dialogue = page.getByTestId('dialogue-import-paquet');
  await page.getByTestId('input-importer-paquet-sync').setInputFiles(fichier);
  await expect(dialogue).toContainText('0 ajouts, 0 modifications, 2 suppressions, 1 conflits');
  await capturer(page, 'paquet-plan-import');
  await page.getByTestId('bouton-annuler-import-paquet').click();
  await expect(dialogue).toHaveCount(0);
  expect(await lireTable(page, 'mes_logements')).toHaveLength(3);

  await page.getByTestId('input-importer-paquet-sync').setInputFiles(fichier);
  await page.getByTestId('bouton-confirmer-import-paquet').click();
  await expect(page.getByTestId('message-equipe')).toContainText(
    'Synchronisation : 0 ajouté(s), 0 mis à jour, 2 supprimé(s), 0 conflit(s) à arbitrer. 1 fiche(s) modifiée(s) ici depuis leur suppression ailleurs conservée(s).',
  );
  expect(await lireTable(page, 'mes_logements')).toEqual([modifiee]);
  const journal = await lireTable(page, 'journal');
  expect(journal.filter((e) => e.action === 'SYNC_TOMBSTONES').map((e) => e.details)).toEqual(['nb=2']);
});
