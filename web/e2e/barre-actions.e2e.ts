import { expect, test, type Page } from '@playwright/test';
import { creerProprietaire } from './outils';

async function actionsALEcran(page: Page) {
  const hauteur = page.viewportSize()!.height;
  for (const bouton of [page.locator('form.korval-formulaire').getByRole('button', { name: 'Annuler' }), page.getByTestId('bouton-enregistrer')]) {
    const boite = (await bouton.boundingBox())!;
    expect(boite.y).toBeGreaterThanOrEqual(0);
    expect(boite.y + boite.height).toBeLessThanOrEqual(hauteur);
  }
}

for (const [nom, largeur, hauteur] of [
  ['portable', 1366, 768],
  ['fenetre', 1200, 800],
  ['telephone', 390, 844],
] as const) {
  test(`« Annuler » et « Enregistrer » restent à l’écran sans défiler en ${largeur} × ${hauteur}`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await creerProprietaire(page);
    await page.getByTestId(largeur < 640 ? 'acces-module2' : 'nav-module2').click();
    await page.getByTestId('ajouter-module2').click();
    await expect(page.getByTestId('champ-code_bail')).toBeVisible();
    await actionsALEcran(page);
    await page.mouse.wheel(0, 400);
    await actionsALEcran(page);
    if (nom === 'fenetre') return;
    for (const theme of ['clair', 'sombre']) {
      await page.evaluate((t) => document.documentElement.setAttribute('data-theme', t), theme);
      await page.screenshot({ path: `build/captures/formulaire-actions-${nom}-${theme}.png` });
    }
  });
}
