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
