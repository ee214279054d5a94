import { expect, test } from '@playwright/test';
import { ajouterCompte, capturer, creerProprietaire, deverrouiller } from './outils';

test('le verrouillage garde la saisie en cours pour le même compte seulement, le PIN prêt à la frappe', async ({ page }) => {
  await page.clock.install();
  await creerProprietaire(page);
  await ajouterCompte(page, 'gestion', 'gestionnaire', '246810');
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await page.getByTestId('nav-module2').click();
  await page.getByTestId('modifier-ligne-module2').first().click();
  await page.getByTestId('champ-locataire_nom').fill('Locataire renommé');

  await page.clock.runFor('15:15');
  const connexion = page.getByTestId('ecran-connexion');
  await expect(connexion).toContainText("Verrouillage automatique après 15 minutes d'inactivité.");
  await expect(page.getByTestId('login-pin')).toBeFocused();

  // Another account unlocking sees nothing of it.
  await page.getByTestId('login-identifiant').selectOption('gestion');
  await deverrouiller(page, '246810');
  await expect(page.getByTestId('accueil')).toBeVisible();
  await expect(page.getByTestId('offre-reprise-saisie')).toHaveCount(0);
  await page.getByTestId('bouton-verrouiller').click();

  await page.getByTestId('login-identifiant').selectOption('proprietaire');
  await deverrouiller(page, '123456');
  const offre = page.getByTestId('offre-reprise-saisie');
  await expect(offre).toContainText('Modifier · Bail locataire');
  await capturer(page, 'offre-reprise-saisie');
  await page.getByTestId('btn-reprendre-saisie').click();
  await expect(page.getByTestId('champ-locataire_nom')).toHaveValue('Locataire renommé');
  await expect(page.getByTestId('bouton-enregistrer')).toHaveText('Mettre à jour');

  // Still unsaved: leaving asks first.
  await page.getByTestId('btn-fermer-vue-module').click();
  await expect(page.getByTestId('modal-protection-saisie')).toBeVisible();
  await page.getByTestId('btn-enregistrer-quitter').click();
  await expect(page.getByTestId('liste-module2')).toContainText('Locataire renommé');
  await page.getByTestId('nav-accueil').click();
  await expect(offre).toHaveCount(0);
});

test('une saisie en cours survit au rechargement de la page et se reprend depuis le tableau de bord', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await page.getByTestId('nav-module2').click();
  await page.getByTestId('modifier-ligne-module2').first().click();
  await page.getByTestId('champ-locataire_nom').fill('Nom tapé juste avant la coupure');

  await page.reload();
  const offre = page.getByTestId('offre-reprise-saisie');
  await expect(offre).toContainText('Saisie non enregistrée conservée : Modifier · Bail locataire');
  await page.getByTestId('btn-reprendre-saisie').click();
  await expect(page.getByTestId('champ-locataire_nom')).toHaveValue('Nom tapé juste avant la coupure');

  // Abandoned on purpose: nothing is offered after the next reload.
  await page.getByTestId('btn-fermer-vue-module').click();
  await page.getByTestId('btn-abandonner-saisie').click();
  await page.reload();
  await expect(page.getByTestId('accueil')).toBeVisible();
  await expect(offre).toHaveCount(0);
});

test('fermer la fenêtre du bureau avec une saisie non enregistrée demande d’abord', async ({ page }) => {
  const commandes: [string, string][] = [];
  // The desktop bridge, answering only the window's close.
  await page.exposeBinding('korvalInvoquer', (_source, nom: string, argumentsJson: string) => {
    commandes.push([nom, argumentsJson]);
    if (nom === 'fermer_fenetre') return 'null';
    throw new Error(`Commande inconnue : ${nom}`);
  });
  const demanderFermeture = () => page.evaluate(() => window.dispatchEvent(new Event('korval-fermeture-demandee', { cancelable: true })));
  const fermetures = () => commandes.filter(([nom]) => nom === 'fermer_fenetre');
  await creerProprietaire(page);
  const dialogue = page.getByTestId('modal-fermeture');

  // Nothing unsaved: the host may close at once.
  expect(await demanderFermeture()).toBe(true);
  await expect(dialogue).toHaveCount(0);

  await page.getByTestId('nav-module1').click();
  await page.getByTestId('ajouter-module1').click();
  await page.getByTestId('champ-designation_bien').fill('Studio Bacongo');
  expect(await demanderFermeture()).toBe(false);
  await expect(dialogue).toContainText('Quitter sans enregistrer ?');
  await expect(page.getByTestId('btn-annuler-fermeture')).toBeFocused();
  await capturer(page, 'fermeture-saisie-non-enregistree');
  await page.getByTestId('btn-annuler-fermeture').click();
  await expect(dialogue).toHaveCount(0);
  await expect(page.getByTestId('champ-designation_bien')).toHaveValue('Studio Bacongo');
  expect(fermetures()).toEqual([]);

  expect(await demanderFermeture()).toBe(false);
  await page.getByTestId('btn-quitter-sans-enregistrer').click();
  await expect.poll(fermetures).toEqual([['fermer_fenetre', '{}']]);
});

test('dans un navigateur, quitter la page avec une saisie non enregistrée avertit', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('ajouter-module1').click();
  await page.getByTestId('champ-designation_bien').fill('Studio Bacongo');
  const avertissement = page.waitForEvent('dialog');
  await page.close({ runBeforeUnload: true });
  const dialogue = await avertissement;
  expect(dialogue.type()).toBe('beforeunload');
  await dialogue.accept();
});
