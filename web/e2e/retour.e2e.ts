import { expect, test, type Page } from '@playwright/test';
import { creerProprietaire } from './outils';

// Escape acts on a form or a sheet only; the other two go back from a list too.
const RETOURS: [string, (page: Page) => Promise<unknown>, string][] = [
  ['la touche retour du navigateur', (page) => page.goBack(), 'accueil'],
  ['Échap', (page) => page.keyboard.press('Escape'), 'ajouter-module2'],
  ['Alt+←', (page) => page.keyboard.press('Alt+ArrowLeft'), 'accueil'],
];

for (const [nom, retour, apresLaListe] of RETOURS) {
  test(`${nom} dans un formulaire modifié demande avant de quitter, puis revient à la liste`, async ({ page }) => {
    await creerProprietaire(page);
    await page.getByTestId('nav-module2').click();
    await page.getByTestId('ajouter-module2').click();
    const nom = page.getByTestId('champ-locataire_nom');
    await nom.fill('Awa Mabiala');

    const dialogue = page.getByTestId('modal-protection-saisie');
    await retour(page);
    await expect(dialogue).toBeVisible();
    await page.getByTestId('btn-continuer-saisie').click();
    await expect(dialogue).toHaveCount(0);
    await expect(nom).toHaveValue('Awa Mabiala');

    // Staying on the form keeps a way back: the same key asks again.
    await retour(page);
    await expect(dialogue).toBeVisible();
    await page.getByTestId('btn-abandonner-saisie').click();
    await expect(page.getByTestId('ajouter-module2')).toBeVisible();

    await retour(page);
    await expect(page.getByTestId(apresLaListe)).toBeVisible();
  });
}

test('la touche retour ferme la fiche puis quitte le module ; Échap ferme le calendrier seul', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await page.getByTestId('nav-module3').click();
  await page.getByTestId('liste-module3').locator('tbody tr').first().click();
  await expect(page.getByTestId('fiche-module3')).toBeVisible();
  await page.goBack();
  await expect(page.getByTestId('liste-module3')).toBeVisible();

  await page.getByTestId('ajouter-module3').click();
  await page.getByTestId('calendrier-date_paiement').click();
  await page.keyboard.press('Escape');
  await expect(page.getByTestId('calendrier-popover-date_paiement')).toHaveCount(0);
  await expect(page.getByTestId('bouton-enregistrer')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByTestId('liste-module3')).toBeVisible();
  await page.goBack();
  await expect(page.getByTestId('accueil')).toBeVisible();
});
