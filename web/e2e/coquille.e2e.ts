import { expect, test } from '@playwright/test';
import { capturer, creerProprietaire } from './outils';

test('le thème sombre survit au rechargement', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('bouton-theme').click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
});

test('navigation : barre latérale, historique, écran de paramètres', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module2').click();
  await expect(page.getByTestId('nav-module2')).toHaveClass(/actif/);
  await page.getByTestId('nav-aide').click();
  await expect(page.getByTestId('barre-contextuelle-ecran')).toContainText('Aide interactive');
  await page.getByTestId('btn-retour-contextuel').click();
  await expect(page.getByTestId('nav-module2')).toHaveClass(/actif/);
  await page.getByTestId('bouton-parametres').click();
  await page.getByTestId('param-nom-org').fill('Gestion Moungali');
  await page.locator('#st-pays').selectOption('CD');
  await expect(page.locator('#st-mentions')).toHaveValue('République démocratique du Congo\nDevise : CDF (CDF)');
  await page.getByTestId('btn-sauver-structure').click();
  await expect(page.getByTestId('message-parametres')).toContainText('Identité et préférences documentaires enregistrées.');
  await page.getByTestId('btn-accueil-contextuel').click();
  await expect(page.getByTestId('accueil')).toContainText('Tableau de bord — Gestion Moungali');
  await expect(page.getByTestId('accueil')).toContainText('République démocratique du Congo · CDF');
});

const LARGEURS = [
  ['bureau', 1280, 800],
  ['tablette', 820, 1000],
  ['telephone', 390, 844],
] as const;

for (const [nom, largeur, hauteur] of LARGEURS) {
  test(`tableau de bord en disposition ${nom}, thèmes clair et sombre`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await creerProprietaire(page);
    await page.getByTestId('charger-exemples-accueil').click();
    await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
    if (nom === 'telephone') {
      await expect(page.getByTestId('barre-navigation-bas')).toBeVisible();
      await capturer(page, `accueil-${nom}-clair`);
      await page.getByTestId('btn-nav-plus').click();
      await expect(page.getByTestId('drawer-plus')).toContainText('Autres modules');
      await capturer(page, `tiroir-plus-${nom}`);
      await page.getByTestId('drawer-theme').click();
    } else {
      await expect(page.getByTestId('barre-navigation-bas')).toHaveCount(0);
      await capturer(page, `accueil-${nom}-clair`);
      await page.getByTestId('bouton-theme').click();
    }
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
    await capturer(page, `accueil-${nom}-sombre`);
  });
}
