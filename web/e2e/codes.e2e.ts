import { expect, test } from '@playwright/test';
import { creerProprietaire, lireTable } from './outils';
import { saisirQuittance } from './wifi-hote';

const annee = new Date().getFullYear();
const code = (numero: string) => `LOY-${annee}-${numero}`;

test('deux quittances saisies de suite se suivent ; un numéro déjà pris est refusé sans rien écrire', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module3').click();
  for (const logement of ['LOG-1 — Awa', 'LOG-2 — Bema']) {
    await saisirQuittance(page, logement);
    await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');
  }
  const codes = async () => (await lireTable(page, 'loyers_quittances')).map((f) => [f.logement_locataire, f.code_quittance]);
  expect((await codes()).sort()).toEqual([
    ['LOG-1 — Awa', code('0001')],
    ['LOG-2 — Bema', code('0002')],
  ]);

  await page.getByTestId('ajouter-module3').click();
  await expect(page.getByTestId('champ-code_quittance')).toHaveValue(code('0003'));
  await page.getByTestId('champ-code_quittance').fill(code('0001'));
  await page.getByTestId('champ-logement_locataire').fill('LOG-3 — Chancel');
  await page.getByTestId('champ-periode_loyer').fill('Décembre 2026');
  await page.getByTestId('champ-quantite').fill('1');
  await page.getByTestId('champ-prix_unitaire').fill('65000');
  await page.getByTestId('champ-montant_verse').fill('65000');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toHaveText(/Ce numéro est déjà utilisé par une autre fiche\./);
  await expect(page.getByTestId('bouton-enregistrer')).toBeVisible();
  expect(await codes()).toHaveLength(2);

  // Given a free number, the same receipt is saved.
  await page.getByTestId('champ-code_quittance').fill(code('0003'));
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');
  expect(await codes()).toContainEqual(['LOG-3 — Chancel', code('0003')]);
});
