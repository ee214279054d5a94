import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { expect, test, type Page } from '@playwright/test';
import { ajouterFicheBrute } from './donnees';
import { capturer, creerProprietaire, dernierLienOuvert, ouvrirSuiviLoyers, retenirOuvertures } from './outils';

// On 14/12/2026: BAIL-A paid every month, BAIL-B two months behind, BAIL-C in credit.
const AUJOURDHUI = new Date('2026-12-14T10:00:00');
const meta = (id: string) => ({ id, est_exemple: false, est_formation: false, version_enregistrement: 1, cree_le: '2026-12-01T08:00:00.000Z', modifie_le: '2026-12-01T08:00:00.000Z' });
const bail = (code: string, entree: string, loyer: number, locataire: string, logement: string) => ({
  ...meta(`bail-${code}`),
  code_bail: code,
  date_entree: entree,
  date_echeance_bail: '31/12/2027',
  locataire_nom: locataire,
  logement_occupe: logement,
  quantite: 1,
  prix_unitaire: loyer,
  montant_total: loyer,
  statut: 'Bail actif',
});
let numero = 0;
const loyer = (code: string, date: string, montant: number) => ({
  ...meta(`loyer-${++numero}`),
  code_quittance: `LOY-2026-${String(numero).padStart(4, '0')}`,
  code_bail: code,
  date_echeance: date,
  date_paiement: date,
  logement_locataire: code,
  quantite: 1,
  prix_unitaire: montant,
  montant_verse: montant,
  statut: 'Payé — Quittance émise',
});

async function preparer(page: Page) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await creerProprietaire(page);
  await ajouterFicheBrute(page, 'mes_logements', { ...meta('bien-1'), code_bien: 'LOG-1', designation_bien: 'Studio Bacongo', quartier_adresse: 'Bacongo', statut: 'Loué' });
  for (const fiche of [
    { ...bail('BAIL-A', '05/10/2026', 100000, 'Awa Diallo', 'Studio Bacongo'), code_bien: 'LOG-1' },
    { ...bail('BAIL-B', '10/09/2026', 80000, 'Bruno Mabiala', 'Chambre Poto-Poto'), telephone_locataire: '06 612 34 56' },
    bail('BAIL-C', '01/12/2026', 50000, 'Chantal Okemba', 'Appartement Moungali'),
  ])
    await ajouterFicheBrute(page, 'locataires_baux', fiche);
  for (const fiche of [
    loyer('BAIL-A', '05/10/2026', 100000),
    loyer('BAIL-A', '05/11/2026', 100000),
    loyer('BAIL-A', '05/12/2026', 100000),
    loyer('BAIL-B', '10/09/2026', 80000),
    loyer('BAIL-B', '10/10/2026', 80000),
    loyer('BAIL-C', '01/12/2026', 150000),
    loyer('', '02/12/2026', 25000),
  ])
    await ajouterFicheBrute(page, 'loyers_quittances', fiche);
  // The session survives the reload, which reads the records stored around the application.
  await page.reload();
  await expect(page.getByTestId('accueil')).toBeVisible();
}

const espaces = (texte: string | null) => (texte ?? '').replace(/\s+/g, ' ');

test('le suivi des loyers dit qui doit quoi depuis quand, comme le tableau de bord, et s’imprime', async ({ page }) => {
  await preparer(page);
  await expect(page.getByTestId('kpi-suivi-loyers')).toContainText(/250\s000\sFCFA\s\/\s230\s000\sFCFA/);
  await expect(page.getByTestId('kpi-suivi-loyers')).toContainText(/Arriérés 160\s000\sFCFA/);
  await page.getByTestId('kpi-suivi-loyers').click();
  await expect(page.getByTestId('ecran-suivi-loyers')).toBeVisible();

  const chiffres = Object.fromEntries(
    await Promise.all(['suivi-attendu', 'suivi-encaisse', 'suivi-taux', 'suivi-arrieres'].map(async (id) => [id, espaces(await page.getByTestId(id).locator('strong').textContent())])),
  );
  expect(chiffres).toEqual({ 'suivi-attendu': '230 000 FCFA', 'suivi-encaisse': '250 000 FCFA', 'suivi-taux': '109 %', 'suivi-arrieres': '160 000 FCFA' });
  const lignes = page.locator('[data-testid^="suivi-ligne-"]');
  await expect(lignes).toHaveCount(3);
  expect(await lignes.evaluateAll((rangs) => rangs.map((rang) => rang.getAttribute('data-testid')))).toEqual(['suivi-ligne-BAIL-B', 'suivi-ligne-BAIL-A', 'suivi-ligne-BAIL-C']);
  expect(espaces(await page.getByTestId('suivi-ligne-BAIL-B').textContent())).toContain('10/11/2026 (34 j)');
  await expect(page.getByTestId('suivi-ligne-BAIL-B')).toContainText('En retard');
  await expect(page.getByTestId('suivi-ligne-BAIL-A')).toContainText('À jour');
  await expect(page.getByTestId('suivi-ligne-BAIL-C')).toContainText(/Crédit 100\s000\sFCFA/);
  await expect(page.getByTestId('suivi-ligne-BAIL-C')).toContainText('Avance');
  await page.getByTestId('suivi-retard-seulement').check();
  await expect(lignes).toHaveCount(1);
  await page.getByTestId('suivi-retard-seulement').uncheck();

  // The previous month: BAIL-C had not entered yet, BAIL-B was one month behind.
  await page.getByTestId('suivi-mois').selectOption('2026-11');
  await expect(lignes).toHaveCount(2);
  await expect(page.getByTestId('suivi-arrieres')).toContainText(/80\s000\sFCFA/);
  await page.getByTestId('suivi-mois').selectOption('2026-12');

  mkdirSync('build/playwright', { recursive: true });
  const attente = page.waitForEvent('download');
  await page.getByTestId('suivi-pdf').click();
  const chemin = 'build/playwright/suivi-loyers.pdf';
  await (await attente).saveAs(chemin);
  const texte = execFileSync('pdftotext', ['-layout', chemin, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  expect(texte).toContain('SUIVI DES LOYERS — DÉCEMBRE 2026 (AU 14/12/2026)');
  expect(texte).toMatch(/BAIL-B Bruno Mabiala Chambre Poto- ?80 000 FCFA 80 000 FCFA 0 FCFA 160 000 FCFA 10\/11\/2026 \(34 j\) En retard/);
  expect(texte).toMatch(/Total 230 000 FCFA 250 000 FCFA Arriérés : 160 000/);
  expect(execFileSync('pdfinfo', [chemin], { encoding: 'utf8' })).toMatch(/841\.8\d x 595\.2\d pts/);

  await page.getByTestId('suivi-non-rattaches').click();
  await expect(page.getByTestId('restriction-liste')).toContainText('Encaissements non rattachés à un bail (1)');
  await expect(page.getByTestId('liste-module3').locator('tbody tr')).toHaveCount(1);
});

test('une ligne du suivi ouvre le bail, et son bouton commence l’encaissement du loyer dû', async ({ page }) => {
  await preparer(page);
  await page.getByTestId('nav-suivi-loyers').click();
  await page.getByTestId('suivi-ligne-BAIL-B').locator('td').first().click();
  await expect(page.getByTestId('fiche-module2')).toContainText('Bruno Mabiala');
  // The lease's summary goes to its tenant, never to a third party.
  await retenirOuvertures(page);
  await page.getByTestId('whatsapp-module2').click();
  await expect(page.getByTestId('message-info-module')).toContainText('WhatsApp ouvert');
  expect((await dernierLienOuvert(page)).pathname).toBe('/242066123456');
  await page.getByTestId('nav-suivi-loyers').click();
  await page.getByTestId('suivi-encaisser-BAIL-B').click();
  await expect(page.getByTestId('champ-prix_unitaire')).toHaveValue(/80\s?000/);
  await expect(page.getByTestId('champ-date_paiement')).toHaveValue('14/12/2026');
  await expect(page.getByTestId('champ-date_echeance')).toHaveValue('10/11/2026');
  await expect(page.getByTestId('champ-periode_loyer')).toHaveValue('Novembre 2026');
});

for (const [largeur, hauteur] of [
  [1366, 768],
  [390, 844],
] as const)
  test(`le suivi des loyers se lit à ${largeur} px, dans les deux thèmes`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await preparer(page);
    await ouvrirSuiviLoyers(page, largeur < 640);
    await expect(page.getByTestId('suivi-ligne-BAIL-B')).toBeVisible();
    expect(await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth)).toBe(0);
    await capturer(page, `suivi-loyers-${largeur}-clair`);
    await page.getByTestId('suivi-onglet-rentabilite').click();
    await expect(page.getByTestId('rentabilite-ligne-LOG-1')).toContainText(/300\s000\sFCFA.*3 \/ 12 mois/);
    await capturer(page, `suivi-rentabilite-${largeur}-clair`);
    await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'sombre'));
    await page.getByTestId('suivi-onglet-loyers').click();
    await capturer(page, `suivi-loyers-${largeur}-sombre`);
  });

test('« Relancer » ouvre WhatsApp au numéro du locataire avec le message de relance, et la ligne le retient', async ({ page }) => {
  await preparer(page);
  await page.getByTestId('nav-suivi-loyers').click();
  await expect(page.getByTestId('suivi-relancer-BAIL-A')).toHaveCount(0);
  // The link WhatsApp would get, kept instead of opened (the network is closed here).
  await retenirOuvertures(page);
  await page.getByTestId('suivi-relancer-BAIL-B').click();
  await expect(page.getByTestId('suivi-ligne-BAIL-B')).toContainText('Relancé le 14/12/2026');
  const lien = await dernierLienOuvert(page);
  expect(lien.origin + lien.pathname).toBe('https://wa.me/242066123456');
  expect(espaces(lien.searchParams.get('text'))).toBe(
    'Bonjour Bruno Mabiala, sauf erreur de notre part, le loyer de Chambre Poto-Poto présente un solde impayé de 160 000 FCFA (en retard depuis le 10/11/2026). Merci de régulariser votre situation ou de nous contacter. Mon Entreprise',
  );
  await page.getByTestId('suivi-relancer-tous').click();
  await expect(page.getByTestId('dialogue-relances').locator('li')).toHaveCount(1);
});

test('un paiement partiel s’imprime en « Reçu de paiement partiel » avec son reste dû, jamais en quittance', async ({ page }) => {
  await preparer(page);
  await ajouterFicheBrute(page, 'loyers_quittances', { ...loyer('BAIL-B', '12/12/2026', 30000), code_quittance: 'LOY-2026-0099', prix_unitaire: 80000, statut: 'Paiement partiel', periode_loyer: 'Novembre 2026', mode_reglement: 'Espèces' });
  await page.reload();
  await page.getByTestId('nav-module3').click();
  await page.getByTestId('recherche-module3').fill('LOY-2026-0099');
  await page.getByTestId('liste-module3').getByRole('button', { name: 'Ouvrir' }).first().click();
  mkdirSync('build/playwright', { recursive: true });
  const attente = page.waitForEvent('download');
  await page.getByTestId('pdf-module3').click();
  const telechargement = await attente;
  expect(telechargement.suggestedFilename()).toBe('recu-partiel-loy-2026-0099-bruno-mabiala-novembre-2026.pdf');
  const chemin = 'build/playwright/recu-partiel.pdf';
  await telechargement.saveAs(chemin);
  const texte = execFileSync('pdftotext', [chemin, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  expect(texte).toContain('REÇU DE PAIEMENT PARTIEL');
  expect(texte).toMatch(/reconnais avoir reçu de Bruno Mabiala la somme de 30 000 FCFA \(trente mille francs CFA\) au titre du loyer de Novembre 2026 pour le logement Chambre Poto- ?Poto/);
  expect(texte).toContain('Reste dû : 50 000 FCFA');
  expect(texte).not.toMatch(/quittance/i);

  // The rest is paid later: a payment of its own, the first one left as it was.
  await page.getByTestId('enregistrer-solde').click();
  await expect(page.getByTestId('champ-montant_verse')).toHaveValue(/50\s?000/);
  await expect(page.getByTestId('champ-statut')).toHaveValue('Payé — Quittance émise');
  await expect(page.getByTestId('champ-periode_loyer')).toHaveValue('Novembre 2026');
});
