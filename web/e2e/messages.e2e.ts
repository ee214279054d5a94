import { expect, test, type Page } from '@playwright/test';
import { creerProprietaire } from './outils';

async function ouvrirParametres(page: Page) {
  if (await page.getByTestId('bouton-parametres').isVisible()) await page.getByTestId('bouton-parametres').click();
  else {
    await page.getByTestId('bouton-menu-mobile').click();
    await page.getByTestId('drawer-modules').getByRole('button', { name: 'Paramètres', exact: true }).click();
  }
  await expect(page.getByTestId('ecran-parametres')).toBeVisible();
}

/** Clicks the button at the bottom of the settings and checks where its message shows. */
async function genererEnBas(page: Page, attendu: string) {
  const bouton = page.getByTestId('btn-generer-exemples');
  await bouton.scrollIntoViewIfNeeded();
  await bouton.click();
  const message = page.getByTestId('message-parametres');
  await expect(message).toHaveAttribute('role', 'status');
  await expect(message).toContainText(attendu);
  await expect(message).toBeInViewport({ ratio: 1 });
  // The page is long enough that its top, where messages used to be, is out of view.
  await expect(page.locator('#param-identite')).not.toBeInViewport();
  // A phone's bottom bar stays usable under the message.
  const barre = page.getByTestId('barre-navigation-bas');
  if (await barre.isVisible()) {
    const [boite, bas] = [(await message.boundingBox())!, (await barre.boundingBox())!];
    expect(boite.y + boite.height).toBeLessThanOrEqual(bas.y);
  }
  return message;
}

for (const [nom, largeur, hauteur] of [
  ['bureau', 1366, 768],
  ['telephone', 390, 844],
] as const)
  test(`${nom} : le message d’un bouton en bas d’une longue page reste en vue`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await creerProprietaire(page);
    await ouvrirParametres(page);
    const message = await genererEnBas(page, '15 exemples créés.');
    await page.screenshot({ path: `build/captures/message-${nom}-clair.png` });
    await message.getByRole('button', { name: 'Fermer' }).click();
    await expect(message).toHaveCount(0);

    await page.evaluate(() => localStorage.setItem('korval-theme', 'sombre'));
    await page.reload();
    await expect(page.getByTestId('accueil')).toBeVisible();
    await ouvrirParametres(page);
    await genererEnBas(page, '0 exemples créés.');
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
    await page.screenshot({ path: `build/captures/message-${nom}-sombre.png` });
  });
