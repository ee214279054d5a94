import { expect, test, type Page } from '@playwright/test';
import { capturer, creerProprietaire } from './outils';

const NBSP = '\u00a0';

async function nouvelleQuittance(page: Page, periode: string, loyer: string, encaisse: string) {
  await page.getByTestId('ajouter-module3').click();
  await page.getByTestId('champ-logement_locataire').fill('LOG-DMX-001 — Awa Mabiala');
  await page.getByTestId('champ-periode_loyer').fill(periode);
  await page.getByTestId('champ-mode_reglement').selectOption('Espèces');
  await page.getByTestId('champ-quantite').fill('1');
  await page.getByTestId('champ-prix_unitaire').fill(loyer);
  await page.getByTestId('champ-montant_verse').fill(encaisse);
}

test('centimes et montants trop grands refusés, milliers lus, avertissement de solde, date complétée, « Annulé » hors des sommes', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module3').click();
  await nouvelleQuittance(page, 'Novembre 2026', '150000,50', '50000');
  const loyer = page.getByTestId('champ-prix_unitaire');
  const refus = page.getByTestId('erreur-champ-prix_unitaire');
  await page.getByTestId('champ-periode_loyer').focus();
  await expect(loyer).toHaveValue('150000,50');
  await expect(refus).toHaveText('Les montants en FCFA sont des francs entiers.');
  await expect(loyer).toHaveAttribute('aria-invalid', 'true');
  await capturer(page, 'montant-centimes-refuses');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(refus).toHaveText('Les montants en FCFA sont des francs entiers.');
  await expect(page.getByTestId('message-info-module')).toHaveCount(0);

  await loyer.fill('999999999999999999999');
  await page.getByTestId('champ-periode_loyer').focus();
  await expect(refus).toHaveText('Montant trop grand : 999 999 999 999 au plus.');

  await loyer.fill('1.500.000');
  await page.getByTestId('champ-periode_loyer').focus();
  await expect(refus).toHaveCount(0);
  await expect(loyer).toHaveValue('1 500 000');
  await expect(page.getByTestId('champ-montant_total')).toHaveValue(`1${NBSP}500${NBSP}000 FCFA`);

  await loyer.click();
  await loyer.press('ControlOrMeta+a');
  await page.keyboard.type('150 000');
  await page.getByTestId('champ-periode_loyer').focus();
  await expect(loyer).toHaveValue('150 000');
  // The status follows the amounts: part paid, nothing to question.
  await expect(page.getByTestId('champ-statut')).toHaveValue('Paiement partiel');
  await expect(page.getByTestId('avertissement-statut')).toHaveCount(0);
  // A paid status picked by hand while a balance is still due is questioned.
  await page.getByTestId('champ-statut').selectOption('Payé — Quittance émise');
  await expect(page.getByTestId('avertissement-statut')).toHaveText(
    `Solde restant : 100${NBSP}000 FCFA — choisir « Paiement partiel » ?`,
  );

  await page.getByTestId('champ-date_paiement').fill('');
  await page.getByTestId('champ-date_paiement').pressSequentially('5/12/2026');
  await expect(page.getByTestId('champ-date_paiement')).toHaveValue('05/12/2026');

  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');

  await nouvelleQuittance(page, 'Décembre 2026', '500000', '0');
  await page.getByTestId('champ-statut').selectOption('Annulé');
  await expect(page.getByTestId('avertissement-statut')).toHaveCount(0);
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByText('2 éléments')).toBeVisible();
  const indicateurs = page.locator('.korval-carte-kpi');
  await expect(indicateurs.nth(0)).toHaveText(`Total loyer dû150${NBSP}000 FCFA`);
  await expect(indicateurs.nth(1)).toHaveText(`Reste à recouvrer100${NBSP}000 FCFA`);
});
