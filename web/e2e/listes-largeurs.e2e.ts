import { expect, test, type Page } from '@playwright/test';
import { capturer, creerProprietaire } from './outils';
import { visiterEcrans } from './visite';

async function sansDefilementLateral(page: Page, vue = '') {
  const mesure = await page.evaluate(() => ({ large: document.scrollingElement!.scrollWidth, vue: window.innerWidth }));
  // Soft: a walk through every screen reports each one that is too wide.
  expect.soft(mesure.large, vue).toBeLessThanOrEqual(mesure.vue);
}

async function ouvertureVisible(page: Page, largeur: number, moduleId = 'module3') {
  const boutons = page.getByTestId(`liste-${moduleId}`).getByRole('button', { name: 'Ouvrir', exact: true });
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

const TAILLES = [
  ['fenetre', 1200, 800],
  ['portable', 1366, 768],
  ['telephone', 390, 844],
] as const;

for (const [nom, largeur, hauteur] of TAILLES) {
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

// Every screen and main dialog at each size and in both themes, each kept as
// build/captures/largeurs/<taille>-<thème>-<vue>.png for a person to look at.
for (const [nom, largeur, hauteur] of TAILLES)
  for (const theme of ['clair', 'sombre'] as const)
    test(`aucun écran ne défile de côté à ${largeur} × ${hauteur}, thème ${theme}`, async ({ page }) => {
      test.setTimeout(180000);
      await page.setViewportSize({ width: largeur, height: hauteur });
      await visiterEcrans(page, theme, async (vue) => {
        await sansDefilementLateral(page, vue.nom);
        if (vue.liste) await ouvertureVisible(page, largeur, vue.liste);
        await capturer(page, `largeurs/${nom}-${theme}-${vue.nom}`);
      });
    });
