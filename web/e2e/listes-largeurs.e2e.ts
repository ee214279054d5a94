import { expect, test, type Page } from '@playwright/test';
import { capturer, creerProprietaire } from './outils';

async function sansDefilementLateral(page: Page) {
  const mesure = await page.evaluate(() => ({ large: document.scrollingElement!.scrollWidth, vue: window.innerWidth }));
  expect(mesure.large).toBeLessThanOrEqual(mesure.vue);
}

async function ouvertureVisible(page: Page, largeur: number) {
  const boutons = page.getByTestId('liste-module3').getByRole('button', { name: 'Ouvrir', exact: true });
  await expect(boutons).toHaveCount(3);
  for (const boite of await Promise.all((await boutons.all()).map((b) => b.boundingBox()))) {
    expect(boite!.x).toBeGreaterThanOrEqual(0);
    expect(boite!.x + boite!.width).toBeLessThanOrEqual(largeur);
    if (largeur < 640) expect(boite!.height).toBeGreaterThanOrEqual(44);
  }
}

async function basculerTheme(page: Page, telephone: boolean) {
  if (telephone) {
    await page.getByTestId('btn-nav-plus').click();
    await page.getByTestId('drawer-theme').click();
  } else await page.getByTestId('bouton-theme').click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
}

for (const [nom, largeur, hauteur] of [
  ['fenetre', 1200, 800],
  ['portable', 1366, 768],
  ['telephone', 390, 844],
] as const) {
  test(`la liste des loyers s’ouvre et tient dans ${largeur} px, thèmes clair et sombre`, async ({ page }) => {
    const telephone = largeur < 640;
    await page.setViewportSize({ width: largeur, height: hauteur });
    await creerProprietaire(page);
    await page.getByTestId('charger-exemples-accueil').click();
    await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
    await page.getByTestId(telephone ? 'acces-module3' : 'nav-module3').click();
    await expect(page.getByTestId('liste-module3')).toBeVisible();
    for (const theme of ['clair', 'sombre']) {
      if (theme === 'sombre') await basculerTheme(page, telephone);
      await sansDefilementLateral(page);
      await ouvertureVisible(page, largeur);
      await capturer(page, `liste-largeur-${nom}-${theme}`);
    }

    const lignes = page.getByTestId('liste-module3').locator('tbody tr');
    await lignes.first().getByRole('checkbox').check();
    await expect(page.getByTestId('fiche-module3')).toHaveCount(0);
    await lignes.nth(1).click();
    await expect(page.getByTestId('fiche-module3')).toBeVisible();
    await sansDefilementLateral(page);
    await capturer(page, `fiche-largeur-${nom}-sombre`);
    await page.getByTestId('btn-fermer-vue-module').click();
    await lignes.nth(2).focus();
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('fiche-module3')).toBeVisible();
  });
}
