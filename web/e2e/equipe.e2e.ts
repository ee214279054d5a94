import { expect, test, type Page } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { pbkdf2Sync } from 'node:crypto';
import { capturer, creerProprietaire, deverrouiller } from './outils';

test.use({ timezoneId: 'Africa/Brazzaville', permissions: ['clipboard-read', 'clipboard-write'] });
// Each account costs two 600,000-round hashes, and each sign-in one more.
test.slow();

/** Every record of one object store of the application's database. */
function lireStore<T>(page: Page, store: string): Promise<T[]> {
  return page.evaluate(
    (nom) =>
      new Promise<T[]>((ok, ko) => {
        const ouverture = indexedDB.open('korval_com_korval_domaris');
        ouverture.onerror = () => ko(ouverture.error);
        ouverture.onsuccess = () => {
          const base = ouverture.result;
          const requete = base.transaction(nom).objectStore(nom).getAll();
          requete.onsuccess = () => {
            base.close();
            ok(requete.result as T[]);
          };
          requete.onerror = () => ko(requete.error);
        };
      }),
    store,
  );
}

interface CompteStocke {
  identifiant: string;
  role: string;
  sel_hex: string;
  pin_hash_hex: string;
  mot_de_passe_hash_hex: string;
  actif: boolean;
  premier_acces: boolean;
  telephone_whatsapp: string;
}

const message = (page: Page) => page.getByTestId('message-equipe').locator('span');

const pbkdf2 = (secret: string, sel: string) => pbkdf2Sync(secret, Buffer.from(sel, 'hex'), 600000, 32, 'sha256').toString('hex');

const COLLABORATEURS = [
  { nom: 'Gérard Mabiala', id: 'Gerard', role: 'gestionnaire', mdp: 'gerant1', pin: '111111' },
  { nom: 'Odile Nzaba', id: 'odile', role: 'operateur', mdp: 'saisie2', pin: '222222' },
  { nom: 'Luc Tchicaya', id: 'luc', role: 'lecteur', mdp: 'lecture3', pin: '333333' },
] as const;

async function creerCollaborateur(page: Page, c: (typeof COLLABORATEURS)[number]) {
  await page.getByTestId('collab-nom').fill(c.nom);
  await page.getByTestId('collab-id').fill(c.id);
  await page.getByTestId('collab-mdp').fill(c.mdp);
  await page.getByTestId('collab-pin').fill(c.pin);
  await page.getByTestId('collab-role').selectOption(c.role);
  await page.getByTestId('btn-creer-collab').click();
  await expect(page.locator(`tr[data-compte="${c.id.toLowerCase()}"]`)).toBeVisible({ timeout: 30000 });
  await expect(message(page)).toContainText('Collaborateur créé (premier accès protégé). Invitation ');
}

test('le propriétaire crée un collaborateur par rôle, partage l’invitation et vérifie un code', async ({ page, context, baseURL }) => {
  await creerProprietaire(page, 'proprietaire');
  await page.getByTestId('nav-equipe').click();
  const ecran = page.getByTestId('ecran-equipe');
  await expect(page.getByLabel('Rôle')).toHaveValue('operateur');
  await expect(page.getByLabel('N° WhatsApp')).toHaveValue('+242 ');
  await expect(page.getByLabel('Nom Wi-Fi')).toHaveValue('Wi-Fi Équipe');
  await expect(page.getByLabel('PIN (6 chiffres) *')).toHaveAttribute('autocomplete', 'new-password');

  await page.getByTestId('collab-pin').pressSequentially('12ab5');
  await expect(page.getByTestId('collab-pin')).toHaveValue('125');
  await page.getByTestId('btn-creer-collab').click();
  await expect(message(page)).toHaveText(/^Saisissez le nom complet, l'identifiant/);

  for (const c of COLLABORATEURS) await creerCollaborateur(page, c);
  await page.getByTestId('collab-nom').fill('Autre');
  await page.getByTestId('collab-id').fill('LUC');
  await page.getByTestId('collab-mdp').fill('abcdef');
  await page.getByTestId('collab-pin').fill('444444');
  await page.getByTestId('btn-creer-collab').click();
  await expect(message(page)).toContainText('Cet identifiant existe déjà sur cet appareil.');

  // Only hashes are stored, made with the account's one salt.
  const comptes = await lireStore<CompteStocke>(page, 'comptes');
  for (const c of COLLABORATEURS) {
    const stocke = comptes.find((compte) => compte.identifiant === c.id.toLowerCase())!;
    expect(stocke.role).toBe(c.role);
    expect([stocke.actif, stocke.premier_acces]).toEqual([true, true]);
    expect(stocke.pin_hash_hex).toBe(pbkdf2(c.pin, stocke.sel_hex));
    expect(stocke.mot_de_passe_hash_hex).toBe(pbkdf2(c.mdp, stocke.sel_hex));
    expect(JSON.stringify(stocke)).not.toContain(c.mdp);
  }
  const stockage = await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }));
  for (const c of COLLABORATEURS) expect(stockage).not.toContain(c.mdp);

  // The last invitation, shown; its text is copied as 18 lines.
  const code = (await page.getByTestId('code-invitation-genere').textContent())!;
  const lien = `${new URL(baseURL!).origin}/rejoindre-equipe?invite=${code}`;
  await expect(page.getByTestId('lien-invitation-genere')).toHaveText(lien);
  const meta = await lireStore<{ cle: string; valeur: { code: string; expire_le_ms: number }[] }>(page, 'meta');
  const [invitation] = meta.find((m) => m.cle === 'invitations_equipe')!.valeur;
  expect(invitation!.code).toBe(code);
  const heure = new Intl.DateTimeFormat('fr-FR', { timeZone: 'Africa/Brazzaville', hour: '2-digit', minute: '2-digit' }).format(invitation!.expire_le_ms);
  await ecran.getByRole('button', { name: "Copier l'invitation" }).click();
  await expect(message(page)).toHaveText("Message d'invitation copié dans le presse-papiers.");
  const copie = await page.evaluate(() => navigator.clipboard.readText());
  expect(copie.split('\n')).toEqual([
    "*KORVAL | Invitation à rejoindre l'équipe*",
    '',
    'Bonjour *Luc Tchicaya*,',
    '',
    'Votre accès collaborateur à *KORVAL Domaris Pro* est prêt.',
    '',
    "*1. Rejoignez le Wi-Fi de l'équipe*",
    "Connectez votre appareil à Wi-Fi Équipe. L'appareil maître doit être allumé et le partage local actif.",
    '',
    '*2. Ouvrez votre invitation*',
    lien,
    `Code d'invitation : *${code}*`,
    `Valable jusqu'à *${heure}*, soit 15 minutes après sa génération.`,
    '',
    '*3. Connectez-vous à votre compte*',
    "Sur « Rejoindre l'équipe », saisissez le code d'invitation. Sur « Connexion collaborateur », utilisez votre identifiant *luc*, votre mot de passe et votre PIN personnel à six chiffres.",
    '',
    'Si votre invitation a expiré, demandez-en une nouvelle à proprietaire.',
  ]);
  expect(copie).not.toContain('333333');
  await ecran.getByRole('button', { name: 'Copier le lien' }).click();
  await expect(message(page)).toHaveText("Lien d'invitation exact copié dans le presse-papiers.");
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(lien);

  // WhatsApp receives the text and the collaborator's number (here only a dialling code).
  await context.route('https://wa.me/**', (route) => route.fulfill({ body: 'ok' }));
  const [whatsapp] = await Promise.all([context.waitForEvent('page'), ecran.getByRole('button', { name: 'Envoyer sur WhatsApp' }).click()]);
  const url = new URL(whatsapp.url());
  expect(url.origin + url.pathname).toBe('https://wa.me/242');
  expect(url.searchParams.get('text')).toBe(copie);
  await whatsapp.close();

  // The QR code, shown at 176 px, reads back as the link.
  const qr = page.getByTestId('qr-invitation-wifi');
  expect(await qr.evaluate((img) => [img.getBoundingClientRect().width, img.getBoundingClientRect().height])).toEqual([176, 176]);
  await qr.evaluate((img) => img.scrollIntoView({ block: 'center' }));
  await qr.screenshot({ path: 'build/captures/qr-invitation.png' });
  expect(execFileSync('zbarimg', ['-q', '--raw', '--nodbus', 'build/captures/qr-invitation.png']).toString().trim()).toBe(lien);
  await capturer(page, 'equipe-invitation');

  // Table: the owner is "Maître" with "—"; a new invitation; verification.
  const proprio = page.locator('tr[data-compte="proprietaire"]');
  await expect(proprio.locator('td').nth(2)).toHaveText('Propriétaire');
  await expect(proprio.locator('td').nth(3)).toHaveText('—');
  await expect(proprio.locator('td').nth(5)).toHaveText('Maître');
  await expect(proprio.getByRole('button')).toHaveCount(0);
  const odile = page.locator('tr[data-compte="odile"]');
  await expect(odile.locator('td')).toHaveText(['odile', 'Odile Nzaba', 'Opérateur', 'À personnaliser', 'Actif', /Inviter \(15 min\)Révoquer/]);
  await odile.getByRole('button', { name: 'Inviter (15 min)' }).click();
  await expect(message(page)).toHaveText(/^Nouvelle invitation 15 minutes générée pour Odile Nzaba : code \d{6}\.$/);
  const codeOdile = (await page.getByTestId('code-invitation-genere').textContent())!;

  const verifier = async (saisi: string) => {
    await page.getByTestId('input-rejoindre-code').fill(saisi);
    await page.getByTestId('btn-valider-code').click();
  };
  await verifier('12');
  await expect(message(page)).toHaveText("Saisissez le code d'invitation à 6 chiffres.");
  await verifier(codeOdile);
  await expect(message(page)).toHaveText(
    `Invitation ${codeOdile} vérifiée et validée pour Odile Nzaba (odile). Ce collaborateur peut se connecter.`,
  );
  await expect(page.getByTestId('input-rejoindre-code')).toHaveValue('');
  await verifier(codeOdile);
  await expect(message(page)).toHaveText('Cette invitation a déjà été utilisée.');
});

test('chaque rôle ne voit que ses droits ; un compte révoqué est refusé aussitôt', async ({ page, context }) => {
  await creerProprietaire(page, 'proprietaire');
  await page.getByTestId('charger-exemples-accueil').click();
  await page.getByTestId('nav-equipe').click();
  for (const c of COLLABORATEURS) await creerCollaborateur(page, c);

  // Team, audit, settings, create, delete.
  const attendus: Record<string, number[]> = {
    gestionnaire: [0, 1, 0, 1, 1],
    operateur: [0, 0, 0, 1, 0],
    lecteur: [0, 0, 0, 0, 0],
  };
  const onglets: Record<string, Page> = {};
  for (const c of COLLABORATEURS) {
    const onglet = (onglets[c.role] = await context.newPage());
    await onglet.goto('./');
    await onglet.getByTestId('login-identifiant').selectOption(c.id.toLowerCase());
    await deverrouiller(onglet, c.pin);
    await expect(onglet.getByTestId('accueil')).toContainText(`Session : ${c.nom}`);
    await onglet.getByTestId('nav-module1').click();
    await onglet.locator('tbody input[type="checkbox"]').first().check();
    const vus = [
      onglet.getByTestId('nav-equipe'),
      onglet.getByTestId('nav-journal'),
      onglet.getByTestId('bouton-parametres'),
      onglet.getByTestId('ajouter-module1'),
      onglet.getByRole('button', { name: 'Supprimer (1)' }),
    ];
    for (const [i, attendu] of attendus[c.role]!.entries()) await expect(vus[i]!).toHaveCount(attendu);
  }

  // A window already on the lock screen, before the suspension.
  const verrou = await context.newPage();
  await verrou.goto('./');
  await expect(verrou.getByTestId('login-identifiant').locator('option[value="odile"]')).toHaveCount(1);
  await page.locator('tr[data-compte="odile"]').getByRole('button', { name: 'Révoquer' }).click();
  await expect(message(page)).toHaveText('Accès de odile révoqué immédiatement.');
  const odile = page.locator('tr[data-compte="odile"]');
  await expect(odile).toContainText('Révoqué');
  await expect(odile.getByRole('button', { name: 'Inviter (15 min)' })).toHaveCount(0);
  await expect(odile.getByRole('button', { name: 'Réactiver' })).toBeVisible();

  await verrou.getByTestId('login-identifiant').selectOption('odile');
  await deverrouiller(verrou, '222222');
  await expect(verrou.getByRole('alert')).toHaveText('Ce compte a été révoqué par le Propriétaire.');
  await expect(verrou.getByTestId('login-identifiant').locator('option[value="odile"]')).toHaveCount(0);
  // Odile's open window does not resume her session after a reload.
  await onglets.operateur!.reload();
  await expect(onglets.operateur!.getByTestId('ecran-connexion')).toBeVisible();

  await page.locator('tr[data-compte="odile"]').getByRole('button', { name: 'Réactiver' }).click();
  await expect(message(page)).toHaveText('Compte odile réactivé.');
  const journal = await lireStore<{ action: string; cible: string; details: string; ordre: number }>(page, 'journal');
  expect(journal.sort((a, b) => a.ordre - b.ordre).slice(-2).map((e) => [e.action, e.cible, e.details])).toEqual([
    ['REVOCATION_COLLAB', 'odile', 'operateur'],
    ['REACTIVATION_COLLAB', 'odile', 'operateur'],
  ]);
});

test('le message le plus récent de l’écran remplace le précédent, et part avec l’écran', async ({ page }) => {
  const natifSeulement =
    "Le serveur Wi-Fi local intégré s'exécute nativement sur l'application Windows (.exe) et Android (.apk). En aperçu navigateur, utilisez les paquets de synchronisation (.json) ou lancez l'application installée.";
  await creerProprietaire(page, 'proprietaire');
  await page.getByTestId('nav-equipe').click();
  await creerCollaborateur(page, COLLABORATEURS[1]);

  // In a plain browser, sharing says why it cannot start.
  await page.getByTestId('btn-toggle-wifi').click();
  await expect(message(page)).toHaveText(natifSeulement);
  await page.getByTestId('ecran-equipe').getByRole('button', { name: 'Copier le lien' }).click();
  await expect(message(page)).toHaveText("Lien d'invitation exact copié dans le presse-papiers.");
  await page.getByTestId('btn-toggle-wifi').click();
  await expect(message(page)).toHaveText(natifSeulement);
  await expect(page.getByTestId('message-equipe')).toHaveCount(1);

  await page.getByTestId('nav-accueil').click();
  await page.getByTestId('nav-equipe').click();
  await expect(page.getByTestId('table-comptes')).toContainText('odile');
  await expect(page.getByTestId('message-equipe')).toHaveCount(0);
});
