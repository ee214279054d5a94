import { expect, test, type Page } from '@playwright/test';
import { capturer, creerProprietaire } from './outils';

const CLE = 'korval-table-align-v1';
const TITRE_TRI = 'Cliquer pour trier (double-clic pour aligner)';
const TITRE_ALIGNER = 'Cliquer pour aligner cette colonne';

async function listeLogements(page: Page) {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await page.getByTestId('nav-module1').click();
  await expect(page.getByTestId('liste-module1')).toBeVisible();
}

const stocke = (page: Page) =>
  page.evaluate((cle) => JSON.parse(localStorage.getItem(cle) ?? 'null') as Record<string, unknown> | null, CLE);

const entete = (page: Page, cle: string) => page.locator(`th[data-col-key="${cle}"]`);
const colonne = (page: Page, cle: string) => page.locator(`td[data-cell-key$="::${cle}"]`);
const premiereCellule = (page: Page) => page.locator('tbody tr').first().locator('td[data-cell-key]').first();

test('la barre aligne une cellule puis une colonne, et les réglages survivent au rechargement', async ({ page }) => {
  await listeLogements(page);
  const bouton = page.getByTestId('alignement-cellules-module1');
  await expect(bouton).toHaveText('Alignement');
  await expect(page.getByTestId('barre-alignement-cellules')).toHaveCount(0);
  await expect(entete(page, 'montant_total')).toHaveAttribute('data-align-h', 'right');
  await expect(entete(page, 'montant_total')).toHaveAttribute('data-cell-key', '__header__::montant_total');
  await expect(premiereCellule(page)).toHaveAttribute('data-align-h', 'center');
  await expect(premiereCellule(page)).toHaveAttribute('data-align-v', 'middle');
  await expect(premiereCellule(page)).toHaveAttribute('data-align-pad', 'normal');
  await expect(premiereCellule(page)).toHaveCSS('padding', '10px 12px');

  await bouton.click();
  await expect(bouton).toHaveAttribute('aria-pressed', 'true');
  await expect(page.getByTestId('align-cible-label')).toHaveText('Ligne 1 · Code logement');
  await expect(page.getByTestId('align-portee-cellule')).toHaveAttribute('aria-pressed', 'true');
  await expect(page.getByTestId('align-h-center')).toHaveAttribute('aria-pressed', 'true');
  const cleCible = await premiereCellule(page).getAttribute('data-cell-key');
  await page.getByTestId('align-h-right').click();
  await page.getByTestId('align-pad-confort').click();
  await expect(premiereCellule(page)).toHaveAttribute('data-align-h', 'right');
  await expect(premiereCellule(page)).toHaveCSS('padding', '14px 16px');
  await expect(premiereCellule(page)).toHaveCSS('text-align', 'right');
  await expect(colonne(page, 'code_bien').nth(1)).toHaveAttribute('data-align-h', 'center');
  await expect(bouton).toHaveText('Alignement (1)');

  // In alignment mode a header click targets its column instead of sorting.
  const avant = await entete(page, 'montant_total').innerText();
  await expect(entete(page, 'montant_total')).toHaveAttribute('title', TITRE_ALIGNER);
  await entete(page, 'montant_total').click();
  await expect(entete(page, 'montant_total')).toHaveText(avant);
  await expect(page.getByTestId('align-cible-label')).toHaveText('En-tête · Dépôt exigé');
  await expect(page.getByTestId('align-portee-colonne')).toHaveAttribute('aria-pressed', 'true');
  await page.getByTestId('align-h-center').click();
  await page.getByTestId('align-v-bottom').click();
  for (const cellule of [entete(page, 'montant_total'), ...(await colonne(page, 'montant_total').all())]) {
    await expect(cellule).toHaveAttribute('data-align-h', 'center');
    await expect(cellule).toHaveAttribute('data-align-v', 'bottom');
  }
  await expect(bouton).toHaveText('Alignement (2)');
  expect(await stocke(page)).toEqual({
    module1: {
      densiteGlobale: 'normal',
      colonnes: { montant_total: { h: 'center', v: 'bottom' } },
      cellules: { [cleCible!]: { h: 'right', pad: 'confort' } },
    },
  });

  await page.reload();
  await page.getByTestId('nav-module1').click();
  await expect(page.getByTestId('alignement-cellules-module1')).toHaveText('Alignement (2)');
  await expect(page.locator(`td[data-cell-key="${cleCible!}"]`)).toHaveAttribute('data-align-pad', 'confort');
  await expect(entete(page, 'montant_total')).toHaveAttribute('data-align-v', 'bottom');
  await expect(page.getByTestId('barre-alignement-cellules')).toHaveCount(0);
});

test('hors du mode un clic d’en-tête trie, un double clic active le mode sur la colonne', async ({ page }) => {
  await listeLogements(page);
  const designation = entete(page, 'designation_bien');
  await expect(designation).toHaveAttribute('title', TITRE_TRI);
  await designation.click();
  await expect(designation).toHaveText('Nom / Désignation du bien [A-Z]');

  await entete(page, 'code_bien').dblclick();
  await expect(page.getByTestId('barre-alignement-cellules')).toBeVisible();
  await expect(page.getByTestId('alignement-cellules-module1')).toHaveAttribute('aria-pressed', 'true');
  await expect(page.getByTestId('align-cible-label')).toHaveText('En-tête · Code logement');
  await expect(page.getByTestId('align-portee-colonne')).toHaveAttribute('aria-pressed', 'true');
  await expect(entete(page, 'code_bien')).toHaveClass(/korval-cible-alignement/);
  await expect(entete(page, 'code_bien')).toHaveAttribute('title', TITRE_ALIGNER);

  // A double click on a body cell while the mode is off makes it the target too.
  await page.getByTestId('alignement-cellules-module1').click();
  await expect(page.getByTestId('barre-alignement-cellules')).toHaveCount(0);
  await colonne(page, 'statut').nth(1).dblclick();
  await expect(page.getByTestId('align-cible-label')).toHaveText('Ligne 2 · Statut du bien');
  await expect(page.getByTestId('align-portee-cellule')).toHaveAttribute('aria-pressed', 'true');
  await expect(colonne(page, 'statut').nth(1)).toHaveClass(/korval-cible-alignement/);
});

test('sans cible « Marges » règle la densité du tableau, et la remise à zéro épargne les autres modules', async ({ page }) => {
  await listeLogements(page);
  // The mode switched on while no record is listed has no target.
  await page.getByTestId('recherche-module1').fill('aucun logement ainsi');
  await page.getByTestId('alignement-cellules-module1').click();
  await page.getByTestId('recherche-module1').fill('');
  await expect(page.getByTestId('align-cible-label')).toHaveText('Cliquez sur une cellule du tableau');
  await expect(page.getByTestId('align-h-left')).toBeDisabled();
  await expect(page.getByTestId('align-v-top')).toBeDisabled();
  await expect(page.getByTestId('align-h-left')).toHaveAttribute('aria-pressed', 'true');
  await expect(page.getByTestId('align-pad-normal')).toHaveAttribute('aria-pressed', 'true');
  await page.getByTestId('align-pad-compact').click();
  await expect(page.getByTestId('align-pad-compact')).toHaveAttribute('aria-pressed', 'true');
  for (const cellule of await page.locator('[data-cell-key]').all()) await expect(cellule).toHaveAttribute('data-align-pad', 'compact');
  await expect(page.locator('.korval-col-case').first()).toHaveCSS('padding', '6px 9px');
  await expect(page.getByTestId('alignement-cellules-module1')).toHaveText('Alignement (1)');
  await capturer(page, 'alignement-sans-cible');

  await page.getByTestId('nav-module2').click();
  await page.getByTestId('alignement-cellules-module2').click();
  await page.getByTestId('align-h-right').click();
  const module2 = (await stocke(page))?.module2;
  expect(module2).toMatchObject({ densiteGlobale: 'normal', colonnes: {} });

  await page.getByTestId('nav-module1').click();
  await page.getByTestId('alignement-cellules-module1').click();
  await page.getByTestId('align-reset').click();
  await expect(page.getByTestId('alignement-cellules-module1')).toHaveText('Alignement');
  await expect(page.getByTestId('barre-alignement-cellules')).toBeVisible();
  await expect(premiereCellule(page)).toHaveAttribute('data-align-pad', 'normal');
  expect(await stocke(page)).toEqual({ module1: { densiteGlobale: 'normal', colonnes: {}, cellules: {} }, module2 });
});

for (const [nom, largeur, hauteur] of [
  ['bureau', 1366, 768],
  ['telephone', 390, 844],
] as const) {
  test(`barre d’alignement en disposition ${nom}, thèmes clair et sombre`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await creerProprietaire(page);
    await page.getByTestId('charger-exemples-accueil').click();
    await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
    if (nom === 'telephone') await page.getByTestId('acces-module3').click();
    else await page.getByTestId('nav-module3').click();
    // On phones the list tools sit in the "Outils" drawer.
    if (nom === 'telephone') await page.getByTestId('btn-outils-mobile').click();
    await page.getByTestId('alignement-cellules-module3').click();
    // Phone cards show no column headers: a column is chosen through one of its cells.
    if (nom === 'telephone') {
      await colonne(page, 'montant_total').first().click();
      await page.getByTestId('align-portee-colonne').click();
    } else await entete(page, 'montant_total').click();
    await page.getByTestId('align-h-center').click();
    await colonne(page, 'logement_locataire').first().click();
    await page.getByTestId('align-v-top').click();
    await expect(page.getByTestId('barre-alignement-cellules')).toBeVisible();
    const largeurPage = await page.evaluate(() => document.documentElement.scrollWidth);
    expect(largeurPage).toBeLessThanOrEqual(largeur);
    await capturer(page, `alignement-${nom}-clair`);
    if (nom === 'telephone') {
      await page.getByTestId('btn-nav-plus').click();
      await page.getByTestId('drawer-theme').click();
    } else await page.getByTestId('bouton-theme').click();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
    await capturer(page, `alignement-${nom}-sombre`);
  });
}
