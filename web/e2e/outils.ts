// Shared steps of the browser journeys.
import { expect, type Page } from '@playwright/test';

export const RAISON_DEMARRAGE = 'Saisissez votre code PIN à 6 chiffres pour accéder à vos données locales.';

/** Completes the set-up assistant from step 1 and waits for the dashboard. */
export async function creerProprietaire(page: Page, identifiant = 'proprietaire', pin = '123456') {
  await page.goto('./');
  await page.getByTestId('champ-identifiant').fill(identifiant);
  await page.getByTestId('champ-pin').fill(pin);
  await page.getByTestId('bouton-creer-proprietaire').click();
  await expect(page.getByTestId('accueil')).toBeVisible();
}

export async function deverrouiller(page: Page, pin: string, identifiant?: string) {
  if (identifiant !== undefined) await page.getByTestId('login-identifiant').fill(identifiant);
  await page.getByTestId('login-pin').fill(pin);
  await page.getByTestId('bouton-deverrouiller').click();
}

/** Saves a screenshot under build/captures for a person to look at. */
export async function capturer(page: Page, nom: string) {
  await page.screenshot({ path: `build/captures/${nom}.png`, fullPage: true });
}
