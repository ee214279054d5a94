import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Page } from '@playwright/test';
import { capturer, creerProprietaire, lireTable } from './outils';

async function avecExemples(page: Page) {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
}

/** The combo box's open list and the option the arrow keys reached. */
const liste = (page: Page) => page.getByRole('listbox');
async function optionActive(page: Page, cle: string) {
  const id = await page.getByTestId(`champ-${cle}`).getAttribute('aria-activedescendant');
  return page.locator(`[id="${id}"]`).innerText();
}

/** Captures the page in both themes, the list still open. */
async function capturerThemes(page: Page, nom: string) {
  for (const theme of ['clair', 'sombre']) {
    await page.evaluate((t) => document.documentElement.setAttribute('data-theme', t), theme);
    await capturer(page, `${nom}-${theme}`);
  }
}

test('un bail lié à son logement, puis un loyer à ce bail, au clavier', async ({ page }) => {
  await page.setViewportSize({ width: 1366, height: 768 });
  await avecExemples(page);
  await page.getByTestId('nav-module2').click();
  await page.getByTestId('ajouter-module2').click();

  const logement = page.getByTestId('champ-logement_occupe');
  await logement.focus();
  await page.keyboard.type('moungali');
  await expect(logement).toHaveAttribute('aria-expanded', 'true');
  await expect(liste(page).getByRole('option')).toHaveText([
    'LOG-DMX-001 — Appartement F3 Moungali — Moungali, rue Mbaka n° 27, rez-de-chaussée',
    'LOG-DMX-002 — Studio arrière-cour Moungali — Moungali, rue Mbaka n° 27, arrière-cour',
  ]);
  await page.keyboard.press('ArrowDown');
  expect(await optionActive(page, 'logement_occupe')).toMatch(/^LOG-DMX-002 — /);
  await capturerThemes(page, 'lien-bureau');
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'clair'));
  // Escape closes the list and stays in the form; the arrow reopens it on the same text.
  await page.keyboard.press('Escape');
  await expect(logement).toHaveAttribute('aria-expanded', 'false');
  await expect(page.getByTestId('modal-protection-saisie')).toHaveCount(0);
  await page.keyboard.press('ArrowDown');
  await expect(liste(page).getByRole('option')).toHaveCount(2);
  expect(await optionActive(page, 'logement_occupe')).toMatch(/^LOG-DMX-001 — /);
  await page.keyboard.press('ArrowDown');
  expect(await optionActive(page, 'logement_occupe')).toMatch(/^LOG-DMX-002 — /);
  await page.keyboard.press('Enter');
  await expect(logement).toHaveAttribute('aria-expanded', 'false');
  await expect(logement).toHaveValue('LOG-DMX-002 — Studio arrière-cour Moungali');
  await expect(page.getByTestId('champ-prix_unitaire')).toHaveValue('65 000');
  await expect(page.getByText('Fiche liée : LOG-DMX-002')).toBeVisible();

  const code = await page.getByTestId('champ-code_bail').inputValue();
  await page.getByTestId('champ-locataire_nom').fill('Awa Mabiala');
  await page.getByTestId('champ-telephone_locataire').fill('+242 06 600 00 00');
  await page.getByTestId('champ-piece_identite').fill('CNI 1');
  await page.getByTestId('champ-quantite').fill('2');
  await page.getByTestId('champ-montant_verse').fill('130000');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');
  expect((await lireTable(page, 'locataires_baux')).find((bail) => bail.code_bail === code)).toMatchObject({
    logement_occupe: 'LOG-DMX-002 — Studio arrière-cour Moungali',
    code_bien: 'LOG-DMX-002',
    prix_unitaire: 65000,
  });

  await page.getByTestId('nav-module3').click();
  await page.getByTestId('ajouter-module3').click();
  const locataire = page.getByTestId('champ-logement_locataire');
  await locataire.focus();
  await page.keyboard.type('awa');
  await expect(liste(page).getByRole('option')).toHaveText([`${code} — Awa Mabiala — LOG-DMX-002 — Studio arrière-cour Moungali`]);
  await page.keyboard.press('Enter');
  await expect(locataire).toHaveValue('LOG-DMX-002 — Awa Mabiala');
  await expect(page.getByTestId('champ-prix_unitaire')).toHaveValue('65 000');
  // Text typed away from the chosen lease drops the link; choosing again restores it.
  await page.keyboard.type(' (studio)');
  await expect(page.getByText('Texte libre : aucune fiche liée.')).toBeVisible();
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type('mabiala');
  await page.keyboard.press('Enter');
  await expect(page.getByText(`Fiche liée : ${code}`)).toBeVisible();
  await page.getByTestId('champ-periode_loyer').fill('Décembre 2026');
  await page.getByTestId('champ-quantite').fill('1');
  await page.getByTestId('champ-montant_verse').fill('65000');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');

  await page.getByTestId('liste-module3').locator('tbody tr', { hasText: 'Décembre 2026' }).getByRole('button', { name: 'Ouvrir', exact: true }).click();
  await expect(page.getByTestId('fiche-module3').getByRole('definition').last()).toHaveText(code);
});

test('supprimer un logement lié dit combien de fiches y font référence, et elles gardent leur texte', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('liste-module1').locator('tbody tr', { hasText: 'LOG-DMX-001' }).getByRole('button', { name: 'Ouvrir', exact: true }).click();
  await page.getByTestId('supprimer-fiche-module1').click();
  await expect(page.getByTestId('references-suppression')).toHaveText(
    '3 fiches y font référence (Locataires : 1, Travaux : 1, Rentabilité : 1). Elles garderont le texte saisi, sans lien.',
  );
  await page.getByTestId('confirmer-suppression').click();
  await expect(page.getByTestId('message-info-module')).toContainText('1 élément(s) supprimé(s) définitivement.');
  expect((await lireTable(page, 'locataires_baux')).find((bail) => bail.id === 'ex-module2-1')).toMatchObject({
    logement_occupe: 'LOG-DMX-001 — Appartement F3 Moungali',
    code_bien: 'LOG-DMX-001',
  });
});

test('sur téléphone, la liste ouverte tient dans l’écran et suit les règles d’accessibilité', async ({ page }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await avecExemples(page);
  await page.getByTestId('acces-module4').click();
  await page.getByTestId('ajouter-module4').click();
  const logement = page.getByTestId('champ-logement_concerne');
  await logement.focus();
  await page.keyboard.press('ArrowDown');
  await expect(liste(page).getByRole('option')).toHaveCount(3);
  const boite = (await liste(page).boundingBox())!;
  expect(boite.x).toBeGreaterThanOrEqual(0);
  expect(boite.x + boite.width).toBeLessThanOrEqual(390);
  const { violations } = await new AxeBuilder({ page }).include('.korval-combo').analyze();
  expect(violations.map((v) => `${v.id} (${v.impact})`)).toEqual([]);
  await capturerThemes(page, 'lien-telephone');
});
