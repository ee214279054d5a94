import { expect, test, type Page } from '@playwright/test';
import { ajouterCompte, capturer, creerProprietaire, deverrouiller } from './outils';
import { lireBase, texteTelecharge } from './donnees';

async function avecExemples(page: Page, module = 'module1') {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await page.getByTestId(`nav-${module}`).click();
}

async function exporterCsv(page: Page, module = 'module1') {
  const telechargement = page.waitForEvent('download');
  await page.getByTestId(`csv-export-${module}`).click();
  return texteTelecharge(telechargement);
}

const importer = (page: Page, texte: string, module = 'module1') =>
  page.getByTestId(`csv-import-${module}`).setInputFiles({ name: 'import.csv', mimeType: 'text/csv', buffer: Buffer.from(texte, 'utf8') });

const dialogueImport = (page: Page) => page.getByRole('dialog', { name: 'Importer le fichier CSV' });

const lignesCsv = (texte: string) => texte.replace(/^\uFEFF/, '').split('\r\n');

test('l’export CSV suit le filtre et l’ordre affichés', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('filtre-module1').selectOption('Loué');
  const affichees = await page.getByTestId('liste-module1').locator('tbody tr td:nth-child(2)').allInnerTexts();
  const { nom, texte } = await exporterCsv(page);
  expect(nom).toMatch(/^module1-\d{2}-\d{2}-\d{4}\.csv$/);
  expect(texte.startsWith('\uFEFFCode logement;Mise en location;Type de bien;')).toBe(true);
  expect(texte.endsWith('\r\n')).toBe(false);
  const lignes = lignesCsv(texte).slice(1);
  expect(lignes.map((ligne) => ligne.split(';')[0])).toEqual(affichees.map((cellule) => cellule.replace(/^EXEMPLE\s*/, '')));
  expect(lignes.every((ligne) => ligne.includes(';Loué;'))).toBe(true);
  await expect(page.getByTestId('message-info-module')).toHaveText(new RegExp(`^${affichees.length} ligne\\(s\\) CSV exportée\\(s\\)\\. Fichier « ${nom} » téléchargé\\.`));
  await page.getByTestId('recherche-module1').fill('aucune correspondance possible');
  await expect(page.getByTestId('csv-export-module1')).toBeDisabled();
});

test('un CSV à virgules et en-têtes en clés s’importe avec ses montants calculés', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module1').click();
  await importer(page, 'code_bien,quantite,prix_unitaire,quartier_adresse\nLOG-A,2,"150 000",Moungali\n,3,"1.500",\'+242 06 612 34 56\n');
  await expect(dialogueImport(page)).toContainText('2 nouvelles, 0 déjà présentes (identiques), 0 différentes');
  await dialogueImport(page).getByRole('button', { name: 'Importer les nouvelles' }).click();
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Import CSV terminé : 2 nouvelle\(s\) ajoutée\(s\)/);
  await expect(page.getByText('2 éléments')).toBeVisible();
  const fiches = (await lireBase(page, ['mes_logements'])).mes_logements as Record<string, unknown>[];
  const parCode = Object.fromEntries(fiches.map((f) => [f.quartier_adresse, f]));
  expect(parCode.Moungali).toMatchObject({ code_bien: 'LOG-A', quantite: 2, prix_unitaire: 150000, montant_total: 300000, est_exemple: false, version_enregistrement: 1 });
  expect(parCode['+242 06 612 34 56']).toMatchObject({ quantite: 3, prix_unitaire: 1500, montant_total: 4500 });
  expect(String(parCode['+242 06 612 34 56'].code_bien)).toMatch(/^MES-\d{4}-\d{4}$/);
  await page.getByTestId('nav-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('2');
});

test('exporter puis réimporter : déjà présentes, rien d’ajouté ; puis les différentes au choix', async ({ page }) => {
  await avecExemples(page, 'module3');
  // "Total loyer dû", the first indicator.
  const total = page.locator('.korval-carte-kpi .korval-kpi-valeur').first();
  const totalAvant = (await total.textContent()) ?? '';
  const { texte } = await exporterCsv(page, 'module3');
  await importer(page, texte, 'module3');
  await expect(dialogueImport(page)).toContainText('0 nouvelles, 3 déjà présentes (identiques), 0 différentes');
  await capturer(page, 'import-csv-deja-presentes');
  await dialogueImport(page).getByRole('button', { name: 'Fermer' }).click();
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Import CSV terminé : 0 nouvelle\(s\) ajoutée\(s\), 0 différente\(s\) laissée\(s\) telle\(s\) quelle\(s\), 3 déjà présente\(s\) inchangée\(s\)\./);
  await expect(page.getByText('3 éléments (exemples)')).toBeVisible();
  await expect(total).toHaveText(totalAvant);
  expect((await lireBase(page, ['loyers_quittances'])).loyers_quittances).toHaveLength(3);

  // One amount changed, one line added.
  const [entete = '', ...lignes] = lignesCsv(texte);
  const colonneVerse = entete.split(';').indexOf('Montant encaissé');
  const changee = lignes[0]!.split(';').map((cellule, i) => (i === colonneVerse ? '1000' : cellule)).join(';');
  const modifie = ['\uFEFF' + entete, changee, ...lignes.slice(1), 'QUIT-NEUVE-001;05/12/2026'].join('\r\n');
  const code = changee.split(';')[0];
  const verse = async () => {
    const fiches = (await lireBase(page, ['loyers_quittances'])).loyers_quittances as Record<string, unknown>[];
    return fiches.filter((f) => f.code_quittance === code).map((f) => [f.montant_verse, f.version_enregistrement]);
  };
  const avant = await verse();
  await importer(page, modifie, 'module3');
  await expect(dialogueImport(page)).toContainText('1 nouvelles, 2 déjà présentes (identiques), 1 différentes');
  await capturer(page, 'import-csv-differentes');
  await dialogueImport(page).getByRole('button', { name: 'Ignorer les différentes' }).click();
  await expect(page.getByText('4 éléments')).toBeVisible();
  expect(await verse()).toEqual(avant);

  await importer(page, modifie, 'module3');
  await expect(dialogueImport(page)).toContainText('0 nouvelles, 3 déjà présentes (identiques), 1 différentes');
  await dialogueImport(page).getByRole('button', { name: 'Mettre à jour les différentes' }).click();
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Import CSV terminé : 0 nouvelle\(s\) ajoutée\(s\), 1 mise\(s\) à jour, 3 déjà présente\(s\) inchangée\(s\)\./);
  expect(await verse()).toEqual([[1000, 2]]);
  expect((await lireBase(page, ['loyers_quittances'])).loyers_quittances).toHaveLength(4);
});

test('un code présent deux fois dans le fichier est refusé en nommant les deux lignes ; « Annuler » n’enregistre rien', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module2').click();
  await importer(page, 'code_bail;locataire_nom\nBAIL-1;Awa\nBAIL-2;Jean\nBAIL-1;Paul', 'module2');
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Le code BAIL-1 figure deux fois dans le fichier : lignes 2 et 4\./);
  await importer(page, 'code_bail;locataire_nom\nBAIL-1;Awa', 'module2');
  await dialogueImport(page).getByRole('button', { name: 'Annuler' }).click();
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Import CSV annulé : aucune fiche enregistrée\./);
  expect((await lireBase(page, ['locataires_baux'])).locataires_baux).toHaveLength(0);
});

test('un fichier d’en-tête seul ou illisible n’importe rien', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module2').click();
  await importer(page, '\uFEFFCode bail;Loyer mensuel\r\n', 'module2');
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Le fichier CSV ne contient aucune donnée à importer\./);
  await page.getByTestId('csv-import-module2').setInputFiles({ name: 'latin1.csv', mimeType: 'text/csv', buffer: Buffer.from([0x63, 0x6f, 0x64, 0x65, 0x0a, 0xe9, 0x0a]) });
  await expect(page.getByTestId('message-info-module')).toHaveText(/^Impossible de lire ce fichier CSV\. Vérifiez l'encodage UTF-8 et les colonnes\./);
  expect((await lireBase(page, ['locataires_baux'])).locataires_baux).toHaveLength(0);
});

test('un Lecteur voit « CSV » mais pas « Importer CSV »', async ({ page }) => {
  await avecExemples(page);
  await capturer(page, 'outils-csv');
  await ajouterCompte(page, 'lecteur1', 'lecteur', '111111');
  await page.reload();
  await page.getByTestId('bouton-verrouiller').click();
  await page.getByTestId('login-identifiant').selectOption('lecteur1');
  await deverrouiller(page, '111111');
  await page.getByTestId('nav-module1').click();
  await expect(page.getByTestId('csv-export-module1')).toBeEnabled();
  await expect(page.getByText('Importer CSV')).toHaveCount(0);
  await expect(page.getByTestId('csv-import-module1')).toHaveCount(0);
});
