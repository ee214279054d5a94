import { expect, test, type Page } from '@playwright/test';
import { ajouterFicheBrute } from './donnees';
import { creerProprietaire, lireTable, ouvrirSuiviLoyers } from './outils';

const AUJOURDHUI = new Date('2026-12-14T10:00:00');
const meta = (id: string) => ({ id, est_exemple: false, est_formation: false, version_enregistrement: 1, cree_le: '2026-12-01T08:00:00.000Z', modifie_le: '2026-12-01T08:00:00.000Z' });
const bail = (code: string, locataire: string, telephone: string, loyer: number) => ({
  ...meta(`bail-${code}`),
  code_bail: code,
  date_entree: '10/09/2026',
  date_echeance_bail: '31/12/2027',
  locataire_nom: locataire,
  telephone_locataire: telephone,
  logement_occupe: `Logement de ${locataire}`,
  quantite: 1,
  prix_unitaire: loyer,
  montant_total: loyer,
  statut: 'Bail actif',
});

const SMS =
  'Vous avez recu 80 000 FCFA de BRUNO MABIALA (242055349012) le 2026-12-13 09:15:00. Transaction Id: 7712345678. Reference: loyer dec . Nouveau solde:80000 FCFA.';

async function preparer(page: Page) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await creerProprietaire(page);
  await ajouterFicheBrute(page, 'locataires_baux', bail('BAIL-A', 'Awa Diallo', '+242 06 612 34 56', 100000));
  await ajouterFicheBrute(page, 'locataires_baux', bail('BAIL-B', 'Bruno Mabiala', '05 534 90 12', 80000));
  await page.reload();
  await expect(page.getByTestId('accueil')).toBeVisible();
}

async function collerSms(page: Page, sms: string) {
  await page.getByTestId('coller-sms').click();
  await page.getByTestId('sms-texte').fill(sms);
}

test('un SMS collé dans le suivi crée l’encaissement rattaché au bail, et le même SMS est ensuite refusé', async ({ page }) => {
  await preparer(page);
  await page.getByTestId('nav-suivi-loyers').click();
  await collerSms(page, 'Echec du transfert de 5000 FCFA : solde insuffisant.');
  await expect(page.getByTestId('sms-raison')).toHaveText('Ce SMS signale une opération qui n’a pas abouti : aucun encaissement n’est créé.');
  await expect(page.getByTestId('sms-creer')).toBeDisabled();

  await page.getByTestId('sms-texte').fill(SMS);
  await expect(page.getByTestId('sms-lecture')).toContainText('BAIL-B — Bruno Mabiala');
  await page.getByTestId('sms-creer').click();
  await expect(page.getByTestId('champ-montant_verse')).toHaveValue(/80\s000/);
  await expect(page.getByTestId('champ-date_paiement')).toHaveValue('13/12/2026');
  await expect(page.getByTestId('champ-observations')).toHaveValue(/^Réf\. 7712345678 · /);
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('liste-module3').locator('tbody tr')).toHaveCount(1);

  const [loyer] = await lireTable(page, 'loyers_quittances');
  expect(loyer).toMatchObject({
    code_bail: 'BAIL-B',
    montant_verse: 80000,
    prix_unitaire: 80000,
    date_paiement: '13/12/2026',
    periode_loyer: 'Décembre 2026',
    mode_reglement: 'Mobile Money (MTN/Airtel/M-Pesa)',
  });

  await page.getByTestId('nav-suivi-loyers').click();
  await collerSms(page, SMS);
  await expect(page.getByTestId('sms-doublon')).toHaveText(`Ce paiement est déjà enregistré : ${String(loyer!.code_quittance)}.`);
  await expect(page.getByTestId('sms-creer')).toBeDisabled();
});

test('dans le formulaire d’un nouvel encaissement, le SMS remplit les champs ouverts', async ({ page }) => {
  await preparer(page);
  await page.getByTestId('nav-module3').click();
  await page.getByTestId('ajouter-module3').click();
  await page.getByTestId('champ-observations').fill('eau incluse');
  await collerSms(page, 'Vous avez recu un transfert de 100.000F du 066123456. ID: PP261226.2111.C98322. Consultez votre nouveau solde…');
  await expect(page.getByTestId('sms-lecture')).toContainText('BAIL-A — Awa Diallo');
  await page.getByTestId('sms-creer').click();
  await expect(page.getByTestId('dialogue-sms')).toHaveCount(0);
  await expect(page.getByTestId('champ-montant_verse')).toHaveValue(/100\s000/);
  await expect(page.getByTestId('champ-date_paiement')).toHaveValue('14/12/2026');
  await expect(page.getByTestId('champ-logement_locataire')).toHaveValue(/Awa Diallo/);
  await expect(page.getByTestId('champ-observations')).toHaveValue('Réf. PP261226.2111.C98322 · Mobile Money de 066123456 · eau incluse');
});

for (const [largeur, hauteur] of [
  [1366, 768],
  [390, 844],
] as const)
  test(`la fenêtre du SMS tient entière à ${largeur} px`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await preparer(page);
    await ouvrirSuiviLoyers(page, largeur < 640);
    await collerSms(page, 'Vous avez recu 15 000 FCFA de MOUSSA DIOP. Nouveau solde: 20 500 FCFA');
    await expect(page.getByTestId('sms-bail-raison')).toHaveText('Aucun bail ne correspond au nom « MOUSSA DIOP » : choisissez le bail.');
    const cadre = (await page.getByTestId('dialogue-sms').boundingBox())!;
    expect(cadre.x).toBeGreaterThanOrEqual(0);
    expect(cadre.y).toBeGreaterThanOrEqual(0);
    expect(cadre.x + cadre.width).toBeLessThanOrEqual(largeur);
    expect(cadre.y + cadre.height).toBeLessThanOrEqual(hauteur);
    await expect(page.getByTestId('sms-creer')).toBeInViewport();
    await page.screenshot({ path: `build/captures/sms-paiement-${largeur}.png` });
  });
