import { expect, test } from '@playwright/test';
import { capturer, creerProprietaire, deverrouiller, RAISON_DEMARRAGE } from './outils';

test('l’assistant crée le propriétaire : erreurs dans l’ordre, brouillon conservé, identité par défaut', async ({ page }) => {
  await page.goto('./');
  const erreur = page.getByRole('alert');
  await page.getByTestId('champ-identifiant').fill('  ');
  await page.getByTestId('bouton-creer-proprietaire').click();
  await expect(erreur).toHaveText("L'identifiant Propriétaire est obligatoire.");

  await page.getByTestId('champ-identifiant').fill('Mireille ');
  await page.getByTestId('champ-pin').pressSequentially('12ab34');
  await expect(page.getByTestId('champ-pin')).toHaveValue('1234');
  await page.getByTestId('bouton-creer-proprietaire').click();
  await expect(erreur).toHaveText('Le code PIN doit comporter exactement 6 chiffres.');
  await page.getByTestId('champ-pays').selectOption('SN');
  await capturer(page, 'assistant-etape-1');

  await page.getByRole('button', { name: 'Configurer ma structure' }).click();
  await page.getByLabel('Ville de signature').fill('Dakar');
  await page.reload();
  await expect(page.getByLabel('Ville de signature')).toHaveValue('Dakar');
  await page.getByLabel('Fonction du signataire').fill('');
  await capturer(page, 'assistant-etape-2');
  await page.getByRole('button', { name: 'Précédent' }).click();
  await expect(page.getByTestId('champ-identifiant')).toHaveValue('Mireille ');
  await expect(page.getByTestId('champ-pin')).toHaveValue('');
  await expect(page.getByTestId('champ-pays')).toHaveValue('SN');
  await page.getByTestId('champ-pin').fill('246810');
  await page.getByTestId('bouton-creer-proprietaire').click();

  await expect(page.getByTestId('accueil')).toContainText('Tableau de bord — Mon Entreprise');
  await expect(page.getByTestId('accueil')).toContainText('Sénégal · FCFA · Session : Mireille (Propriétaire)');
  expect(await page.evaluate(() => localStorage.getItem('korval-assistant-draft-v1'))).toBeNull();
});

test('exemples, session gardée au rechargement, écran de connexion dans une nouvelle session', async ({ page, context }) => {
  await creerProprietaire(page, 'Proprio');
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('0');
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await expect(page.getByTestId('charger-exemples-accueil')).toHaveCount(0);
  for (const id of ['module1', 'module2', 'module3', 'module4', 'module5'])
    await expect(page.getByTestId(`acces-${id}`).locator('.korval-badge')).toHaveText('3');

  await page.reload();
  await expect(page.getByTestId('accueil')).toBeVisible();

  const autre = await context.newPage();
  await autre.goto('./');
  await expect(autre.getByTestId('ecran-connexion')).toContainText(RAISON_DEMARRAGE);
  await expect(autre.getByTestId('login-identifiant')).toHaveValue('Proprio');
  await deverrouiller(autre, '654321');
  await expect(autre.getByRole('alert')).toHaveText('Code PIN incorrect. Veuillez réessayer.');
  await expect(autre.getByTestId('login-pin')).toHaveValue('');
  await deverrouiller(autre, '123456', 'proprio');
  await expect(autre.getByTestId('accueil')).toContainText('Tableau de bord — Mon Entreprise');
});

test('contrôles de connexion dans l’ordre et verrouillage manuel', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('bouton-verrouiller').click();
  await expect(page.getByTestId('ecran-connexion')).toContainText('Session verrouillée manuellement.');
  const erreur = page.getByRole('alert');
  await deverrouiller(page, '123456', ' ');
  await expect(erreur).toHaveText('Sélectionnez ou saisissez votre identifiant.');
  await deverrouiller(page, '12345', 'proprietaire');
  await expect(erreur).toHaveText('Saisissez votre code PIN personnel à 6 chiffres.');
  await expect(page.getByText('5 / 6 chiffres saisis')).toBeVisible();
  await deverrouiller(page, '123456', 'inconnu');
  await expect(erreur).toHaveText('Identifiant introuvable sur cet appareil.');
  await page.getByTestId('login-identifiant').fill('PROPRIETAIRE');
  await expect(erreur).toHaveCount(0);
  await expect(page.getByText('PIN complet — prêt à déverrouiller')).toBeVisible();
  await page.getByTestId('bouton-deverrouiller').click();
  await expect(page.getByTestId('accueil')).toBeVisible();
});

test('verrouillage automatique après 15 minutes sans activité', async ({ page }) => {
  await page.clock.install();
  await creerProprietaire(page);
  await page.clock.runFor('14:30');
  await expect(page.getByTestId('accueil')).toBeVisible();
  await page.mouse.click(5, 300);
  await page.clock.runFor('14:50');
  await expect(page.getByTestId('accueil')).toBeVisible();
  await page.clock.runFor('00:30');
  await expect(page.getByTestId('ecran-connexion')).toContainText("Verrouillage automatique après 15 minutes d'inactivité.");
});

test('verrouillage au retour d’arrière-plan après 16 minutes, pas après 10', async ({ page }) => {
  await page.clock.install();
  await creerProprietaire(page);
  const basculer = (etat: 'hidden' | 'visible') =>
    page.evaluate((valeur) => {
      Object.defineProperty(document, 'visibilityState', { value: valeur, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, etat);
  const maintenant = async () => page.evaluate(() => Date.now());

  // A hidden page's timers barely run: only the clock moves.
  await basculer('hidden');
  await page.clock.setSystemTime((await maintenant()) + 10 * 60000);
  await basculer('visible');
  await expect(page.getByTestId('accueil')).toBeVisible();
  await page.mouse.click(5, 300);

  await basculer('hidden');
  await page.clock.setSystemTime((await maintenant()) + 16 * 60000);
  await basculer('visible');
  await expect(page.getByTestId('ecran-connexion')).toContainText('Verrouillage automatique après 15 minutes en arrière-plan.');
});
