import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { expect, test, type Page } from '@playwright/test';
import { creerProprietaire } from './outils';

const DOSSIER = 'build/documents';
mkdirSync(DOSSIER, { recursive: true });

const outil = (programme: string, ...args: string[]) => execFileSync(programme, args, { encoding: 'utf8' });
/** The PDF's text with no-break spaces made plain, so that grouped amounts read "150 000". */
const textePdf = (chemin: string) => outil('pdftotext', '-layout', chemin, '-').replace(/\u00a0/g, ' ');

async function avecExemples(page: Page) {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
}

/** Clicks a control that saves a file, keeps the download under `nom` and returns its path. */
async function telecharger(page: Page, testid: string, nom: string): Promise<string> {
  const attente = page.waitForEvent('download');
  await page.getByTestId(testid).click();
  const chemin = `${DOSSIER}/${nom}`;
  await (await attente).saveAs(chemin);
  return chemin;
}

async function ouvrirPremiereFiche(page: Page, module: string) {
  await page.getByTestId(`nav-${module}`).click();
  await page.getByTestId(`liste-${module}`).getByRole('button', { name: 'Ouvrir' }).first().click();
  await expect(page.getByTestId(`fiche-${module}`)).toBeVisible();
}

test('la fiche exportée en PDF dans les deux orientations : textes, montants, format A4 et polices', async ({ page }) => {
  await avecExemples(page);
  await page.setViewportSize({ width: 1366, height: 768 });
  await ouvrirPremiereFiche(page, 'module3');
  const portrait = await telecharger(page, 'pdf-module3', 'fiche-portrait.pdf');
  // A rent paid in full: its file and title say it is a receipt.
  await expect(page.getByTestId('message-info-module')).toContainText(/Fichier « quittance-quit-dmx-001-[a-z0-9-]+\.pdf » téléchargé\. \(Portrait \(A4 vertical\)\)/);

  const texte = textePdf(portrait);
  expect(texte).toContain('QUITTANCE DE LOYER');
  expect(texte).toMatch(/reconnais avoir reçu de/);
  expect(texte).toMatch(/Rubrique\s+Information/);
  expect(texte).toMatch(/Référence\s+QUIT-DMX-001/);
  expect(texte).toMatch(/Loyer dû\s+150 000 FCFA/);
  expect(texte).toMatch(/Reste dû\s+0 FCFA/);
  expect(texte).toContain('Réf. : ');
  expect(texte).toContain('Signature et cachet');
  expect(texte).toContain('Fait à Brazzaville, le ');
  expect(texte).toContain('A4 Portrait · Page 1 sur 1');
  await page.screenshot({ path: 'build/captures/fiche-outils-1366.png', fullPage: true });
  expect(outil('pdfinfo', portrait)).toMatch(/Page size:\s+595\.2\d x 841\.8\d pts \(A4\)/);
  expect(outil('pdffonts', portrait)).toMatch(/Roboto-Regular\s.*yes/);
  outil('pdftoppm', '-png', '-r', '60', '-f', '1', '-l', '1', portrait, 'build/fiche-pdf');

  await page.getByTestId('orientation-fiche-landscape').click();
  const paysage = await telecharger(page, 'pdf-module3', 'fiche-paysage.pdf');
  expect(outil('pdfinfo', paysage)).toMatch(/Page size:\s+841\.8\d x 595\.2\d pts \(A4\)/);
  expect(await page.evaluate(() => localStorage.getItem('korval-doc-orientation-v1'))).toContain('"fiche":"landscape"');
});

test('liste : sélection exportée, aperçu paginé, orientation mémorisée, fiche vierge', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  const liste = page.getByTestId('liste-module1');
  await liste.getByRole('checkbox').nth(1).check();
  await liste.getByRole('checkbox').nth(2).check();
  const selection = await telecharger(page, 'pdf-selection-module1', 'selection.pdf');
  const texte = textePdf(selection);
  expect(texte).toContain('— SÉLECTION');
  expect(texte).toContain('Code logement');
  expect(outil('pdfinfo', selection)).toMatch(/841\.8\d x 595\.2\d pts/);

  await page.getByTestId('orientation-liste-portrait').click();
  await page.getByTestId('apercu-module1').click();
  const apercu = page.getByTestId('visualiseur-a4-interne');
  await expect(apercu).toHaveAttribute('aria-label', /^Aperçu A4 : État — /);
  await expect(page.getByTestId('apercu-feuille-a4')).toHaveAttribute('data-orientation', 'portrait');
  await expect(page.getByTestId('doc-page-ind')).toHaveText('Page 1 / 1');
  await expect(page.getByTestId('apercu-feuille-a4').locator('tbody tr')).toHaveCount(3);
  await expect(page.getByTestId('apercu-partager')).toHaveCount(0);
  const sousTitre = page.getByTestId('apercu-sous-titre');
  await expect(sousTitre).toHaveText('Format Portrait (A4 vertical) (210 × 297 mm) · 6 colonnes');
  await page.emulateMedia({ media: 'print' });
  await expect(sousTitre).toBeHidden();
  await page.emulateMedia({ media: 'screen' });
  await page.getByTestId('doc-zoom-plus').click();
  await expect(page.getByTestId('doc-zoom-fit')).not.toHaveClass(/actif/);
  await page.getByTestId('orientation-apercu-landscape').click();
  await expect(page.getByTestId('apercu-feuille-a4')).toHaveAttribute('data-orientation', 'landscape');
  await expect(page.getByTestId('doc-zoom-fit')).toHaveClass(/actif/);
  await page.screenshot({ path: 'build/apercu-a4.png' });
  const pdfApercu = await telecharger(page, 'apercu-telecharger-pdf', 'apercu.pdf');
  expect(textePdf(pdfApercu)).toContain('ÉTAT — ');
  expect(textePdf(pdfApercu)).not.toContain('colonnes');
  await page.keyboard.press('Escape');
  await expect(apercu).toHaveCount(0);
  await expect(page.getByTestId('orientation-liste-landscape')).toHaveAttribute('aria-checked', 'true');

  const vierge = await telecharger(page, 'fiche-vierge-module1', 'vierge.pdf');
  expect(vierge).toBeTruthy();
  const texteVierge = textePdf(vierge);
  expect(texteVierge).toContain('FICHE DE SAISIE VIERGE');
  expect(texteVierge).toMatch(/Repère.*Reporté\s+Réf\. app/s);
  expect(texteVierge).toMatch(/^ 10\s+\[ ?\]$/m);
  expect(texteVierge).not.toContain('Signature et cachet');
  expect(outil('pdfinfo', vierge)).toMatch(/841\.8\d x 595\.2\d pts/);
  await expect(page.getByTestId('message-info-module')).toContainText('fiche-vierge-module1-landscape.pdf » téléchargé. (Paysage (A4 horizontal))');
});

test('une valeur de 5 000 caractères garde sa ligne dans le PDF ; un emoji y devient □ et le message le dit', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('ajouter-module1').click();
  await page.getByTestId('champ-designation_bien').fill('Villa 🏡 Moungali');
  await page.getByTestId('champ-quartier_adresse').fill('Moungali, rue Mbochi');
  await page.getByTestId('champ-type_logement').selectOption({ index: 1 });
  await page.getByTestId('champ-surface_pieces').fill('4 pièces');
  await page.getByTestId('champ-quantite').fill('2');
  await page.getByTestId('champ-prix_unitaire').fill('150000');
  await page.getByTestId('champ-montant_verse').fill('300000');
  await page.getByTestId('champ-observations').fill('Z'.repeat(5000));
  await page.getByTestId('bouton-enregistrer').click();
  await ouvrirPremiereFiche(page, 'module1');

  const chemin = await telecharger(page, 'pdf-module1', 'fiche-longue.pdf');
  await expect(page.getByTestId('message-info-module')).toContainText(
    '(Portrait (A4 vertical)) — certains caractères absents de la police ont été remplacés par □.',
  );
  const texte = textePdf(chemin);
  expect(texte).toContain('Compteurs eau/électricité');
  expect(texte.match(/Z/g)).toHaveLength(5000);
  expect(texte).toMatch(/Villa\s+Moungali/);
  outil('pdftoppm', '-png', '-r', '60', chemin, 'build/fiche-longue');
});

test('la page imprimée d’une fiche hostile reste du texte ; l’aperçu d’une fiche se partage', async ({ page, context }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('ajouter-module1').click();
  await page.getByTestId('champ-designation_bien').fill('<script>window.korvalPirate = 1</script>');
  await page.getByTestId('champ-quartier_adresse').fill('<img src=x onerror="window.korvalPirate = 2">');
  await page.getByTestId('champ-type_logement').selectOption({ index: 1 });
  await page.getByTestId('champ-surface_pieces').fill('3 pièces & cour');
  await page.getByTestId('champ-quantite').fill('2');
  await page.getByTestId('champ-prix_unitaire').fill('100000');
  await page.getByTestId('champ-montant_verse').fill('0');
  await page.getByTestId('bouton-enregistrer').click();
  await ouvrirPremiereFiche(page, 'module1');

  await page.evaluate(() => (window.print = () => undefined));
  await page.getByTestId('imprimer-module1').click();
  await expect(page.getByTestId('message-info-module')).toContainText(/Aperçu d'impression A4 envoyé vers l'imprimante\. \(Portrait \(A4 vertical\)\)/);
  const cadre = page.frames().find((f) => f !== page.mainFrame())!;
  const contenu = await cadre.evaluate(() => ({
    scripts: document.scripts.length,
    images: document.images.length,
    texte: document.body.innerText,
    pirate: (window.parent as unknown as { korvalPirate?: number }).korvalPirate ?? (window as unknown as { korvalPirate?: number }).korvalPirate,
  }));
  expect(contenu).toMatchObject({ scripts: 0, images: 0, pirate: undefined });
  expect(contenu.texte).toContain('<script>window.korvalPirate = 1</script>');
  expect(contenu.texte).toContain('3 pièces & cour');

  await context.route('https://wa.me/**', (route) => route.fulfill({ body: 'WhatsApp', contentType: 'text/plain' }));
  await page.getByTestId('apercu-fiche-module1').click();
  await expect(page.getByTestId('apercu-feuille-a4')).toContainText('<img src=x onerror="window.korvalPirate = 2">');
  const ouverture = context.waitForEvent('page');
  await page.getByTestId('apercu-partager').click();
  const onglet = await ouverture;
  await onglet.waitForLoadState();
  const lien = new URL(onglet.url());
  // A property names no tenant: WhatsApp lets the user pick the contact.
  expect(lien.origin + lien.pathname).toBe('https://wa.me/');
  expect(lien.searchParams.get('text')).toMatch(/^\*Mon Entreprise — Logement\*\n- Code logement : /);
  expect(lien.searchParams.get('text')).toContain('- Pièces / Surface : 3 pièces & cour');
  await page.getByTestId('fermer-apercu').click();
  await expect(page.getByTestId('message-info-module')).toContainText('WhatsApp ouvert avec le récapitulatif de la fiche.');
  expect(await page.evaluate(() => (window as unknown as { korvalPirate?: number }).korvalPirate)).toBeUndefined();
});

test('les outils tiennent sur un portable de 1366 px, barre latérale ouverte ; au téléphone ils passent dans un tiroir', async ({ page }) => {
  await page.setViewportSize({ width: 1366, height: 768 });
  await avecExemples(page);
  for (const module of ['module1', 'module2', 'module3', 'module4', 'module5']) {
    await page.getByTestId(`nav-${module}`).click();
    const cadre = page.getByTestId(`liste-${module}`).locator('xpath=..');
    const { cadreDeborde, pageDeborde } = await cadre.evaluate((element) => ({
      cadreDeborde: element.scrollWidth - element.clientWidth,
      pageDeborde: document.documentElement.scrollWidth - window.innerWidth,
    }));
    expect({ module, cadreDeborde, pageDeborde }).toEqual({ module, cadreDeborde: 0, pageDeborde: 0 });
  }
  await expect(page.getByTestId('liste-module5').getByRole('button', { name: 'Ouvrir' }).first()).toHaveAttribute('data-bulle', 'Ouvrir la fiche');
  await page.screenshot({ path: 'build/captures/outils-liste-1366-clair.png' });
  await page.getByTestId('bouton-theme').click();
  await page.screenshot({ path: 'build/captures/outils-liste-1366-sombre.png' });

  await page.setViewportSize({ width: 390, height: 844 });
  await expect(page.getByTestId('apercu-module5')).toHaveCount(0);
  await page.getByTestId('btn-outils-mobile').click();
  await expect(page.getByTestId('btn-outils-mobile')).toHaveText('Outils ▴');
  await page.screenshot({ path: 'build/captures/outils-liste-telephone-sombre.png' });
  await page.evaluate(() => window.dispatchEvent(new Event('korval-back')));
  await expect(page.getByTestId('btn-outils-mobile')).toHaveText('Outils ▾');
  await page.getByTestId('btn-outils-mobile').click();
  await page.getByTestId('apercu-module5').click();
  await expect(page.getByTestId('btn-outils-mobile')).toHaveText('Outils ▾');
  const boite = await page.getByTestId('visualiseur-a4-interne').boundingBox();
  expect(boite).toMatchObject({ x: 0, y: 0, width: 390, height: 844 });
  await page.screenshot({ path: 'build/captures/apercu-telephone-sombre.png' });
  await page.evaluate(() => window.dispatchEvent(new Event('korval-back')));
  await expect(page.getByTestId('visualiseur-a4-interne')).toHaveCount(0);
});

test('la carte d’orientation des paramètres enregistre, annonce et rétablit', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('bouton-parametres').click();
  const carte = page.getByTestId('bloc-orientation-parametres');
  await expect(carte.getByTestId('param-orientation-liste-landscape')).toHaveAttribute('aria-checked', 'true');
  await expect(carte).toContainText('(Recommandé : Paysage)');
  await carte.getByTestId('param-orientation-liste-portrait').click();
  await expect(page.getByTestId('message-parametres')).toContainText('Orientation des états récapitulatifs enregistrée : Portrait.');
  await carte.getByTestId('param-orientation-vierge-portrait').click();
  await expect(page.getByTestId('message-parametres')).toContainText('Orientation des fiches vierges enregistrée : Portrait.');
  await page.getByTestId('nav-module2').click();
  await expect(page.getByTestId('orientation-liste-portrait')).toHaveAttribute('aria-checked', 'true');
  await page.getByTestId('bouton-parametres').click();
  await page.getByTestId('btn-reset-orientation').click();
  await expect(page.getByTestId('message-parametres')).toContainText('Orientations recommandées rétablies (Portrait pour fiches, Paysage pour états et fiches vierges).');
  await expect(carte.getByTestId('param-orientation-liste-landscape')).toHaveAttribute('aria-checked', 'true');
  expect(await page.evaluate(() => localStorage.getItem('korval-doc-orientation-v1'))).toBeNull();
});

test('l’alignement d’une colonne passe dans l’aperçu et dans la page imprimée', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('alignement-cellules-module1').click();
  await page.getByTestId('liste-module1').locator('th[data-col-key="designation_bien"]').click();
  await page.getByTestId('align-h-right').click();
  await page.getByTestId('align-pad-compact').click();
  await page.getByTestId('apercu-module1').click();
  const feuille = page.getByTestId('apercu-feuille-a4');
  const colonne = 4;
  await expect(feuille.locator(`thead th:nth-child(${colonne})`)).toHaveCSS('text-align', 'right');
  await expect(feuille.locator(`tbody td:nth-child(${colonne})`).first()).toHaveCSS('text-align', 'right');
  await expect(feuille.locator(`tbody td:nth-child(${colonne})`).first()).toHaveCSS('padding', '6px 9px');
  await expect(feuille.locator('tbody td:nth-child(1)').first()).toHaveCSS('text-align', 'center');

  await page.evaluate(() => (window.print = () => undefined));
  await page.getByTestId('apercu-imprimer').click();
  await expect(page.getByTestId('message-info-module')).toContainText("Aperçu d'impression A4 envoyé vers l'imprimante.");
  const cadre = page.frames().find((f) => f !== page.mainFrame())!;
  const styles = await cadre.evaluate((n) => [...document.querySelectorAll(`tr > :nth-child(${n})`)].slice(0, 2).map((c) => (c as HTMLElement).style.cssText), colonne);
  expect(styles).toEqual(Array(2).fill('text-align: right; vertical-align: middle; padding: 6px 9px;'));
});
