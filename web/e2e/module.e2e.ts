import { expect, test, type Page } from '@playwright/test';
import { texteTelecharge } from './donnees';
import { ajouterCompte, capturer, creerProprietaire, deverrouiller } from './outils';

const NBSP = '\u00a0';

async function avecExemples(page: Page) {
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
}

/** Replaces a field's text as a user does: click, select all, type. */
async function retaper(page: Page, testid: string, texte: string) {
  await page.getByTestId(testid).click();
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type(texte);
}

const cellules = (page: Page, module: string, colonne: number) =>
  page.getByTestId(`liste-${module}`).locator(`tbody tr td:nth-child(${colonne + 2})`).allInnerTexts();

test('un bail : totaux calculés avant l’enregistrement, contrôles, montant saisi avec séparateurs', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module2').click();
  await page.getByTestId('ajouter-module2').click();
  await page.getByTestId('champ-quantite').fill('3');
  await page.getByTestId('champ-prix_unitaire').fill('150 000');
  await page.getByTestId('champ-montant_verse').fill('300000');
  await expect(page.getByTestId('champ-montant_total')).toHaveValue(`450${NBSP}000 FCFA`);
  await expect(page.getByTestId('champ-reste_a_payer')).toHaveValue(`150${NBSP}000 FCFA`);
  await capturer(page, 'formulaire-bureau');

  await retaper(page, 'champ-prix_unitaire', '-5');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByText('Le champ « Nom complet du locataire » est obligatoire.')).toBeVisible();
  await expect(page.getByText('Les montants négatifs ne sont pas acceptés.')).toBeVisible();

  await retaper(page, 'champ-prix_unitaire', '1.250.050');
  await page.getByTestId('champ-logement_occupe').fill('LOG-DMX-001 — Appartement F3 Moungali');
  await page.getByTestId('champ-locataire_nom').fill('Awa Mabiala');
  await page.getByTestId('champ-telephone_locataire').fill('+242 06 600 00 00');
  await page.getByTestId('champ-piece_identite').fill('CNI 1');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');
  const stocke = await page.evaluate(
    () =>
      new Promise<Record<string, unknown>[]>((ok) => {
        const r = indexedDB.open('korval_com_korval_domaris');
        r.onsuccess = () => {
          const lecture = r.result.transaction('locataires_baux').objectStore('locataires_baux').getAll();
          lecture.onsuccess = () => ok(lecture.result);
        };
      }),
  );
  expect(stocke).toHaveLength(1);
  expect(stocke[0]).toMatchObject({ prix_unitaire: 1250050, montant_total: 3750150, reste_a_payer: 3450150, est_exemple: false, version_enregistrement: 1 });
});

test('le calendrier choisit une date, et le retour ferme seulement le calendrier', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module3').click();
  await page.getByTestId('ajouter-module3').click();
  await page.getByTestId('calendrier-date_echeance').click();
  await page.getByTestId('cal-annee-date_echeance').selectOption('2025');
  await page.getByTestId('cal-mois-date_echeance').selectOption('1');
  await capturer(page, 'calendrier');
  await page.getByTestId('calendrier-popover-date_echeance').getByRole('button', { name: '28', exact: true }).click();
  await expect(page.getByTestId('champ-date_echeance')).toHaveValue('28/02/2025');

  await page.getByTestId('calendrier-date_paiement').click();
  await expect(page.getByTestId('calendrier-popover-date_paiement')).toBeVisible();
  await page.evaluate(() => window.dispatchEvent(new Event('korval-back')));
  await expect(page.getByTestId('calendrier-popover-date_paiement')).toHaveCount(0);
  await expect(page.getByTestId('bouton-enregistrer')).toBeVisible();

  await page.getByTestId('champ-date_paiement').fill('31022026');
  await expect(page.getByTestId('champ-date_paiement')).toHaveValue('31/02/2026');
  await expect(page.getByTestId('erreur-date-date_paiement')).toHaveText("La date 31/02/2026 n'existe pas dans le calendrier.");
});

test('un formulaire abandonné revient de son brouillon ; le garde de navigation protège la saisie', async ({ page }) => {
  await creerProprietaire(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('ajouter-module1').click();
  await page.getByTestId('champ-designation_bien').fill('Villa Mpila');
  await page.getByTestId('btn-fermer-vue-module').click();
  await expect(page.getByTestId('modal-protection-saisie')).toBeVisible();
  await page.getByTestId('btn-abandonner-saisie').click();
  await page.getByTestId('ajouter-module1').click();
  await expect(page.getByTestId('champ-designation_bien')).toHaveValue('Villa Mpila');

  await page.getByTestId('champ-quartier_adresse').fill('Mpila');
  await page.getByTestId('nav-aide').click();
  const protection = page.getByTestId('modal-protection-nav');
  await expect(protection).toBeVisible();
  const continuer = protection.getByRole('button', { name: 'Continuer la saisie' });
  await expect(continuer).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await expect(continuer).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(protection).toBeHidden();
  await expect(page.getByTestId('champ-quartier_adresse')).toHaveValue('Mpila');
});

test('modifier une fiche monte sa version ; modifier un exemple retire le badge EXEMPLE', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  await expect(page.getByTestId('liste-module1')).toContainText('EXEMPLE');
  const ligne = page.getByTestId('liste-module1').locator('tbody tr', { hasText: 'LOG-DMX-002' });
  await ligne.getByRole('button', { name: 'Ouvrir' }).click();
  await expect(page.getByTestId('fiche-module1')).toContainText('Version 1');
  await capturer(page, 'fiche-bureau');
  await page.getByTestId('modifier-fiche-module1').click();
  await page.getByTestId('champ-surface_pieces').fill('1 pièce + douche · 26 m²');
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Modifications enregistrées.');
  const modifiee = page.getByTestId('liste-module1').locator('tbody tr', { hasText: 'LOG-DMX-002' });
  await expect(modifiee).not.toContainText('EXEMPLE');
  await modifiee.getByRole('button', { name: 'Ouvrir' }).click();
  await expect(page.getByTestId('fiche-module1')).toContainText('Version 2');
});

test('recherche, filtre et tris ; la vue revient telle qu’on l’a laissée', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  await expect(page.getByText('3 éléments (exemples)')).toBeVisible();
  await capturer(page, 'liste-bureau');
  await page.getByTestId('recherche-module1').fill('reserve');
  await expect(page.getByText('1 élément (exemples)')).toBeVisible();
  await page.getByTestId('recherche-module1').fill('studio');
  await page.getByTestId('filtre-module1').selectOption('Loué');
  expect(await cellules(page, 'module1', 0)).toEqual(['EXEMPLE LOG-DMX-002']);
  await page.getByTestId('recherche-module1').fill('');
  await page.getByTestId('filtre-module1').selectOption('TOUS');

  await page.locator('th[data-col-key="date_mise_location"]').click();
  await expect(page.locator('th[data-col-key="date_mise_location"]')).toHaveText('Mise en location [A-Z]');
  expect(await cellules(page, 'module1', 1)).toEqual(['01/03/2025', '15/07/2025', '01/02/2026']);
  await page.locator('th[data-col-key="montant_total"]').click();
  await page.locator('th[data-col-key="montant_total"]').click();
  expect(await cellules(page, 'module1', 4)).toEqual([`840${NBSP}000 FCFA`, `300${NBSP}000 FCFA`, `130${NBSP}000 FCFA`]);

  await page.getByTestId('recherche-module1').fill('moungali');
  await page.getByTestId('nav-module3').click();
  await page.locator('th[data-col-key="montant_total"]').click();
  expect(await cellules(page, 'module3', 5)).toEqual([`65${NBSP}000 FCFA`, `150${NBSP}000 FCFA`, `150${NBSP}000 FCFA`]);
  await page.getByTestId('nav-module1').click();
  await expect(page.getByTestId('recherche-module1')).toHaveValue('moungali');
  await expect(page.locator('th[data-col-key="montant_total"]')).toHaveText('Dépôt exigé [Z-A]');
});

test('les indicateurs ne comptent que les fiches réelles à côté des exemples ; suppression', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  await expect(page.locator('.korval-carte-kpi').first()).toContainText(`1${NBSP}270${NBSP}000 FCFA`);
  await page.getByTestId('ajouter-module1').click();
  for (const [cle, valeur] of [
    ['designation_bien', 'Chambre Ouenzé'],
    ['quartier_adresse', 'Ouenzé'],
    ['surface_pieces', '1 pièce'],
    ['quantite', '1'],
    ['prix_unitaire', '30000'],
    ['montant_verse', '30000'],
  ] as const)
    await page.getByTestId(`champ-${cle}`).fill(valeur);
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByText('4 éléments')).toBeVisible();
  await expect(page.locator('.korval-carte-kpi').first()).toContainText(`30${NBSP}000 FCFA`);

  await page.getByRole('checkbox', { name: 'Tout sélectionner' }).check();
  await page.getByRole('button', { name: 'Supprimer (4)' }).click();
  await expect(page.getByRole('dialog', { name: 'Confirmer la suppression' })).toContainText(/4 éléments : [^,]+, [^,]+, [^,]+ et 1 autre/);
  await page.getByTestId('confirmer-suppression').click();
  await expect(page.getByTestId('message-info-module')).toContainText('4 élément(s) supprimé(s) définitivement.');
  await expect(page.getByText('Aucun élément enregistré dans Biens personnels, maisons et appartements mis en location.')).toBeVisible();
});

test('la période choisie resserre la liste, les indicateurs, l’aperçu et le CSV', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module3').click();
  const total = page.locator('.korval-carte-kpi').first();
  await expect(total).toContainText(`365${NBSP}000 FCFA`);
  await page.getByTestId('periode-du-module3').fill('01112026');
  await page.getByTestId('periode-au-module3').fill('30/11/2026');
  await expect(page.getByText('2 éléments (exemples)')).toBeVisible();
  await expect(total).toContainText(`215${NBSP}000 FCFA`);
  await capturer(page, 'periode-bureau');
  await page.getByTestId('periode-au-module3').fill('31/10/2026');
  await expect(page.getByText('La période commence après sa fin : vérifiez les deux dates.')).toBeVisible();
  await expect(page.getByText('Aucun résultat ne correspond à votre recherche ou à vos filtres.')).toBeVisible();
  await page.getByTestId('periode-du-module3').fill('01/10/2026');
  await expect(page.getByText('1 élément (exemples)')).toBeVisible();
  await expect(total).toContainText(`150${NBSP}000 FCFA`);

  await page.getByTestId('apercu-module3').click();
  await expect(page.getByTestId('apercu-feuille-a4')).toContainText('PÉRIODE : DU 01/10/2026 AU 31/10/2026');
  await capturer(page, 'apercu-periode');
  await page.getByTestId('fermer-apercu').click();
  const telechargement = page.waitForEvent('download');
  await page.getByTestId('csv-export-module3').click();
  const { texte } = await texteTelecharge(telechargement);
  expect(texte.split('\r\n').slice(0, 2)).toEqual(['\uFEFFPériode : du 01/10/2026 au 31/10/2026', expect.stringMatching(/^N° quittance;/)]);

  await page.getByRole('button', { name: 'Toutes les dates' }).click();
  await expect(page.getByText('3 éléments (exemples)')).toBeVisible();
  await expect(total).toContainText(`365${NBSP}000 FCFA`);
});

test('une nouvelle recherche ou période vide la sélection ; la suppression nomme ses fiches', async ({ page }) => {
  await avecExemples(page);
  await page.getByTestId('nav-module1').click();
  await page.getByRole('checkbox', { name: 'Tout sélectionner' }).check();
  await expect(page.getByRole('button', { name: 'Supprimer (3)' })).toBeVisible();
  await page.locator('th[data-col-key="montant_total"]').click();
  await expect(page.getByRole('button', { name: 'Supprimer (3)' })).toBeVisible();
  await page.getByTestId('recherche-module1').fill('reserve');
  await expect(page.getByRole('button', { name: /^Supprimer/ })).toHaveCount(0);
  await expect(page.getByRole('checkbox', { name: 'Tout sélectionner' })).not.toBeChecked();
  await page.getByRole('checkbox', { name: 'Tout sélectionner' }).check();
  await page.getByTestId('periode-du-module1').fill('01/01/2020');
  await expect(page.getByRole('button', { name: /^Supprimer/ })).toHaveCount(0);
  await page.getByRole('checkbox', { name: 'Tout sélectionner' }).check();
  await page.getByRole('button', { name: 'Supprimer (1)' }).click();
  await expect(page.getByRole('dialog', { name: 'Confirmer la suppression' })).toContainText('1 élément : LOG-DMX-003');
  await capturer(page, 'suppression-nommee');
  await page.getByRole('button', { name: 'Annuler' }).click();
  expect(await cellules(page, 'module1', 0)).toEqual(['EXEMPLE LOG-DMX-003']);
});

test('un compte Lecteur ne voit ni « + », ni modification, ni suppression, mais exporte sa sélection en PDF', async ({ page }) => {
  await avecExemples(page);
  await ajouterCompte(page, 'lecteur1', 'lecteur', '111111');
  await page.reload();
  await page.getByTestId('bouton-verrouiller').click();
  await page.getByTestId('login-identifiant').selectOption('lecteur1');
  await deverrouiller(page, '111111');
  await expect(page.getByTestId('bouton-parametres')).toHaveCount(0);
  await expect(page.getByTestId('nav-equipe')).toHaveCount(0);
  await expect(page.getByTestId('nav-journal')).toHaveCount(0);
  await page.getByTestId('nav-module1').click();
  await expect(page.getByText('3 éléments (exemples) · Lecture seule')).toBeVisible();
  await expect(page.getByTestId('ajouter-module1')).toHaveCount(0);
  await expect(page.getByTestId('modifier-ligne-module1')).toHaveCount(0);
  await page.getByRole('checkbox', { name: 'Tout sélectionner' }).check();
  await expect(page.getByRole('button', { name: /Supprimer/ })).toHaveCount(0);
  const telechargement = page.waitForEvent('download');
  await page.getByTestId('pdf-selection-module1').click();
  expect((await telechargement).suggestedFilename()).toMatch(/^module1-landscape-\d+\.pdf$/);
  await page.getByRole('button', { name: 'Ouvrir' }).first().click();
  await expect(page.getByTestId('fiche-module1')).toBeVisible();
  await expect(page.getByTestId('modifier-fiche-module1')).toHaveCount(0);
  await expect(page.getByTestId('supprimer-fiche-module1')).toHaveCount(0);
});

test('sur téléphone, les cartes se trient par « Trier par »', async ({ page }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await avecExemples(page);
  await page.getByTestId('acces-module3').click();
  const codes = () => cellules(page, 'module3', 0);
  await page.getByTestId('tri-module3').selectOption({ label: 'N° quittance — croissant' });
  const croissants = await codes();
  expect(croissants.length).toBeGreaterThan(1);
  expect(croissants).toEqual([...croissants].sort());
  await page.getByTestId('tri-module3').selectOption({ label: 'N° quittance — décroissant' });
  await expect.poll(codes).toEqual([...croissants].reverse());
  await capturer(page, 'liste-telephone-tri');
});

for (const [nom, largeur, hauteur] of [
  ['telephone', 390, 844],
  ['tablette', 820, 1000],
] as const) {
  test(`liste, formulaire et fiche en disposition ${nom}`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await avecExemples(page);
    if (nom === 'telephone') await page.getByTestId('acces-module3').click();
    else await page.getByTestId('nav-module3').click();
    await expect(page.getByTestId('liste-module3')).toBeVisible();
    await capturer(page, `liste-${nom}`);
    await page.getByTestId('ajouter-module3').click();
    await capturer(page, `formulaire-${nom}`);
    await page.getByTestId('btn-fermer-vue-module').click();
    await page.getByRole('button', { name: 'Ouvrir' }).first().click();
    await capturer(page, `fiche-${nom}`);
  });
}

for (const [nom, largeur, hauteur] of [
  ['portable', 1366, 768],
  ['telephone', 390, 844],
] as const) {
  test(`période et sélection sans défilement horizontal, ${nom}, thèmes clair et sombre`, async ({ page }) => {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await avecExemples(page);
    if (nom === 'telephone') await page.getByTestId('acces-module3').click();
    else await page.getByTestId('nav-module3').click();
    await page.getByTestId('periode-du-module3').fill('01/11/2026');
    await page.getByTestId('periode-au-module3').fill('01/10/2026');
    await expect(page.getByText('La période commence après sa fin : vérifiez les deux dates.')).toBeVisible();
    await page.getByTestId('periode-au-module3').fill('30/11/2026');
    await page.getByRole('checkbox', { name: 'Tout sélectionner' }).check();
    await expect(page.getByRole('button', { name: 'Supprimer (2)' })).toBeVisible();
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(largeur);
    await capturer(page, `periode-${nom}-clair`);
    if (nom === 'telephone') {
      await page.getByTestId('btn-nav-plus').click();
      await page.getByTestId('drawer-theme').click();
    } else await page.getByTestId('bouton-theme').click();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'sombre');
    await capturer(page, `periode-${nom}-sombre`);
  });
}
