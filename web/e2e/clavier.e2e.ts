import { expect, test } from '@playwright/test';
import { creerProprietaire } from './outils';

test('dialogue au clavier, tri par bouton d’en-tête, focus sur le premier champ en erreur', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await page.getByTestId('nav-module3').click();
  await expect(page.locator('h2.korval-titre-ecran')).toBeFocused();

  const entete = page.locator('th[data-col-key="montant_total"]');
  await entete.getByRole('button').focus();
  await page.keyboard.press('Enter');
  await expect(entete).toHaveText('Total loyer dû [A-Z]');
  await page.keyboard.press('Space');
  await expect(entete).toHaveText('Total loyer dû [Z-A]');

  const ligne = page.getByTestId('liste-module3').locator('tbody tr').first();
  await ligne.getByRole('checkbox').check();
  const supprimer = page.getByRole('button', { name: 'Supprimer (1)' });
  await supprimer.click();
  const dialogue = page.getByRole('dialog', { name: 'Confirmer la suppression' });
  await expect(dialogue.getByRole('button', { name: 'Annuler' })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.getByTestId('confirmer-suppression')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(dialogue.getByRole('button', { name: 'Annuler' })).toBeFocused();
  await page.keyboard.press('Shift+Tab');
  await expect(page.getByTestId('confirmer-suppression')).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(dialogue).toHaveCount(0);
  await expect(supprimer).toBeFocused();
  await expect(page.getByText('3 éléments')).toBeVisible();

  await page.getByTestId('ajouter-module3').click();
  await page.getByTestId('champ-periode_loyer').fill('Janvier 2027');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('champ-logement_locataire')).toBeFocused();
});

test('le code PIN de l’assistant peut être affiché avant la création du compte', async ({ page }) => {
  await page.goto('./');
  const pin = page.getByTestId('champ-pin');
  await pin.fill('123456');
  await expect(pin).toHaveAttribute('type', 'password');
  await page.getByRole('button', { name: 'Afficher le code PIN' }).click();
  await expect(pin).toHaveAttribute('type', 'text');
  await expect(pin).toHaveValue('123456');
  await page.getByRole('button', { name: 'Masquer le code PIN' }).click();
  await expect(pin).toHaveAttribute('type', 'password');
});

test('Tab saute les champs calculés et les boutons de calendrier ; Alt+↓ ouvre le calendrier au clavier', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module2').click();
  await page.getByTestId('ajouter-module2').click();
  for (const [depuis, vers] of [
    ['champ-date_entree', 'champ-date_echeance_bail'],
    ['champ-prix_unitaire', 'champ-montant_verse'],
    ['champ-montant_verse', 'champ-statut'],
  ] as const) {
    await page.getByTestId(depuis).focus();
    await page.keyboard.press('Tab');
    await expect(page.getByTestId(vers)).toBeFocused();
  }

  const date = page.getByTestId('champ-date_entree');
  await date.fill('15/03/2026');
  await date.press('Alt+ArrowDown');
  const calendrier = page.getByTestId('calendrier-popover-date_entree');
  await expect(calendrier.locator('.korval-cal-jour.actif')).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await expect(calendrier).toHaveCount(0);
  await expect(date).toHaveValue('16/03/2026');
  await expect(date).toBeFocused();
});

test('l’assistant efface l’erreur d’un champ dès qu’il change et montre l’étape 1 pour une erreur de l’étape 1', async ({ page }) => {
  await page.goto('./');
  await page.getByTestId('champ-pin').fill('12');
  await page.getByRole('button', { name: 'Configurer ma structure' }).click();
  await page.getByTestId('bouton-creer-proprietaire').click();
  const pin = page.getByTestId('champ-pin');
  await expect(pin).toBeFocused();
  await expect(pin).toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByRole('alert')).toHaveText('Le code PIN doit comporter exactement 6 chiffres.');
  await page.getByTestId('champ-identifiant').fill('proprio');
  await expect(page.getByRole('alert')).toBeVisible();
  await pin.press('3');
  await expect(page.getByRole('alert')).toHaveCount(0);
  await expect(pin).not.toHaveAttribute('aria-invalid');
});
