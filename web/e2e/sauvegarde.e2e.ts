import { expect, test, type Page } from '@playwright/test';
import { createDecipheriv, pbkdf2Sync } from 'node:crypto';
import { capturer, creerProprietaire } from './outils';
import { ajouterFicheBrute, enveloppeNode, lireBase, TABLES_MODULES, texteTelecharge } from './donnees';

const PHRASE = 'Baobab-Brazzaville';
const INVALIDE = 'Phrase secrète incorrecte ou fichier de sauvegarde invalide.';

async function ouvrirParametres(page: Page) {
  await page.getByTestId('bouton-parametres').click();
  await expect(page.getByTestId('ecran-parametres')).toBeVisible();
}

async function exporter(page: Page, phrase = PHRASE) {
  await page.getByTestId('btn-exporter-sauvegarde').click();
  await page.getByTestId('input-phrase-sauvegarde').fill(phrase);
  await page.getByTestId('input-phrase-sauvegarde-confirmation').fill(phrase);
  const telechargement = page.waitForEvent('download');
  await page.getByTestId('confirmer-sauvegarde').click();
  return texteTelecharge(telechargement);
}

/** Chooses the file and types the passphrase: the dialog then shows the summary or the refusal. */
async function lireSauvegarde(page: Page, contenu: string, phrase = PHRASE) {
  await page.locator('#param-affichage input[type="file"]').setInputFiles({ name: 'sauvegarde.korval.json', mimeType: 'application/json', buffer: Buffer.from(contenu) });
  await expect(page.getByTestId('modal-sauvegarde')).toContainText('Restaurer une sauvegarde chiffrée');
  await page.getByTestId('input-phrase-sauvegarde').fill(phrase);
  await page.getByTestId('confirmer-sauvegarde').click();
}

/** Restores after the summary; gives the safety copy the browser downloaded first. */
async function restaurer(page: Page, contenu: string, phrase = PHRASE) {
  await lireSauvegarde(page, contenu, phrase);
  await expect(page.getByTestId('resume-restauration')).toBeVisible();
  const copie = page.waitForEvent('download');
  await page.getByTestId('confirmer-restauration').click();
  return texteTelecharge(copie);
}

/** The day of an instant as the page writes it, in this machine's zone (the browser's too). */
const jourLocal = (iso: string) => new Intl.DateTimeFormat('fr-FR', { day: '2-digit', month: '2-digit', year: 'numeric' }).format(new Date(iso));

function ouvrirAvecNode(texte: string, phrase = PHRASE): Record<string, unknown> {
  const e = JSON.parse(texte) as { sel: number[]; iv: number[]; donnees: number[]; iterations: number };
  const donnees = Buffer.from(e.donnees);
  const d = createDecipheriv('aes-256-gcm', pbkdf2Sync(phrase, Buffer.from(e.sel), e.iterations, 32, 'sha256'), Buffer.from(e.iv));
  d.setAuthTag(donnees.subarray(-16));
  return JSON.parse(Buffer.concat([d.update(donnees.subarray(0, -16)), d.final()]).toString('utf8')) as Record<string, unknown>;
}

test('une sauvegarde restaurée dans un autre navigateur redonne les tables et l’identité', async ({ page, browser }) => {
  test.setTimeout(180000);
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await ouvrirParametres(page);
  // An identity edit not saved yet is part of the backup.
  await page.getByTestId('param-nom-org').fill('Gestion Locative Bacongo');

  // The dialog holds the keyboard: the passphrase has the focus, Escape cancels and
  // the focus goes back to the button that opened it.
  await page.getByTestId('btn-exporter-sauvegarde').click();
  await expect(page.getByTestId('input-phrase-sauvegarde')).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(page.getByTestId('modal-sauvegarde')).toHaveCount(0);
  await expect(page.getByTestId('btn-exporter-sauvegarde')).toBeFocused();
  await page.getByTestId('btn-exporter-sauvegarde').click();
  await expect(page.getByTestId('modal-sauvegarde')).toHaveAttribute('aria-label', 'Sauvegarde chiffrée AES-256-GCM');
  await expect(page.getByTestId('input-phrase-sauvegarde')).toHaveAttribute('placeholder', '6 caractères minimum');
  await page.getByTestId('input-phrase-sauvegarde').fill('12345');
  await page.getByTestId('confirmer-sauvegarde').click();
  await expect(page.getByTestId('modal-sauvegarde')).toContainText('La phrase secrète doit contenir au moins 6 caractères.');
  await capturer(page, 'sauvegarde-dialogue');
  await page.getByTestId('input-phrase-sauvegarde').fill(PHRASE);
  await expect(page.getByTestId('modal-sauvegarde')).not.toContainText('au moins 6 caractères');
  await page.getByTestId('input-phrase-sauvegarde-confirmation').fill(`${PHRASE}!`);
  await page.getByTestId('confirmer-sauvegarde').click();
  await expect(page.getByTestId('modal-sauvegarde')).toContainText('Les deux phrases de passe ne correspondent pas.');
  await page.getByTestId('input-phrase-sauvegarde-confirmation').fill(PHRASE);
  const telechargement = page.waitForEvent('download');
  await page.getByTestId('confirmer-sauvegarde').click();
  const premiere = await texteTelecharge(telechargement);
  expect(premiere.nom).toMatch(/^dmx-sauvegarde-\d+\.korval\.json$/);
  await expect(page.getByTestId('message-parametres')).toContainText(`Sauvegarde chiffrée AES-256-GCM créée. Fichier « ${premiere.nom} » téléchargé.`);
  await expect(page.getByTestId('modal-sauvegarde')).toHaveCount(0);

  const seconde = await exporter(page);
  const a = JSON.parse(premiere.texte) as Record<string, number[]>;
  const b = JSON.parse(seconde.texte) as Record<string, number[]>;
  for (const cle of ['sel', 'iv', 'donnees']) expect(a[cle]).not.toEqual(b[cle]);
  const charge = ouvrirAvecNode(premiere.texte);
  expect((charge.structure as { nomOrganisme: string }).nomOrganisme).toBe('Gestion Locative Bacongo');
  const origine = await lireBase(page, TABLES_MODULES);

  const contexte = await browser.newContext();
  const autre = await contexte.newPage();
  try {
    await creerProprietaire(autre);
    await ajouterFicheBrute(autre, 'mes_logements', { id: 'apres-sauvegarde', designation_bien: 'Disparaît à la restauration' });
    // The page reads its tables afresh, the record written around it included.
    await autre.reload();
    await ouvrirParametres(autre);
    await lireSauvegarde(autre, premiere.texte);
    await expect(autre.getByTestId('resume-restauration')).toHaveText(
      `Cette sauvegarde du ${jourLocal(charge.exporte_le as string)} contient 15 fiches ; vos données actuelles en ont 1. Les fiches créées depuis seront perdues.`,
    );
    await capturer(autre, 'sauvegarde-resume-restauration');
    const copie = autre.waitForEvent('download');
    await autre.getByTestId('confirmer-restauration').click();
    const { nom, texte } = await texteTelecharge(copie);
    expect(nom).toMatch(/^avant-restauration-\d{4}-\d\d-\d\d\.json$/);
    // The safety copy holds what the restore replaced, under the backup's passphrase.
    expect((ouvrirAvecNode(texte).mes_logements as { id: string }[]).map((f) => f.id)).toEqual(['apres-sauvegarde']);
    await expect(autre.getByTestId('message-parametres')).toContainText(
      `Sauvegarde restaurée : 5 module(s), 15 fiche(s). Copie de sécurité des données remplacées — Fichier « ${nom} » téléchargé.`,
    );
    await expect(autre.getByTestId('message-parametres')).toBeInViewport();
    expect(await lireBase(autre, TABLES_MODULES)).toEqual(origine);
    const structure = (await lireBase(autre, ['parametres'])).parametres!.find((p) => (p as { cle: string }).cle === 'structure') as { valeur: unknown };
    expect(structure.valeur).toEqual(charge.structure);
    await autre.getByTestId('nav-accueil').click();
    await expect(autre.getByTestId('accueil')).toContainText('Tableau de bord — Gestion Locative Bacongo');
    await expect(autre.getByTestId('kpi-total-fiches')).toContainText('15');
    await autre.getByTestId('nav-module1').click();
    await expect(autre.getByText('3 éléments (exemples)')).toBeVisible();
  } finally {
    await contexte.close();
  }
});

test('un fichier refusé laisse la base identique ; une table absente reste en place', async ({ page }) => {
  test.setTimeout(180000);
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  await ouvrirParametres(page);
  const { texte } = await exporter(page);
  const charge = ouvrirAvecNode(texte);
  const enveloppe = JSON.parse(texte) as { donnees: number[] };
  enveloppe.donnees[10] = (enveloppe.donnees[10]! + 1) % 256;
  const avant = await lireBase(page);

  const refuses: [string, string, string][] = [
    ['mauvaise phrase', texte, 'une autre phrase'],
    ['octet changé', JSON.stringify(enveloppe, null, 2), PHRASE],
    ['pas du JSON', 'ceci n’est pas une sauvegarde', PHRASE],
    ['fiche sans id', enveloppeNode({ ...charge, mes_logements: [{ code_bien: 'SANS-ID' }] }, PHRASE), PHRASE],
  ];
  for (const [cas, contenu, phrase] of refuses) {
    await lireSauvegarde(page, contenu, phrase);
    await expect(page.getByTestId('modal-sauvegarde'), cas).toContainText(INVALIDE);
    await page.getByRole('button', { name: 'Annuler' }).click();
    expect(await lireBase(page), cas).toEqual(avant);
  }

  // Read and summed up, then cancelled: nothing is saved or replaced.
  let telecharge = false;
  page.on('download', () => (telecharge = true));
  await lireSauvegarde(page, texte);
  await expect(page.getByTestId('resume-restauration')).toContainText('Aucune fiche créée ou modifiée depuis ne sera perdue.');
  await page.getByRole('button', { name: 'Annuler' }).click();
  await expect(page.getByTestId('modal-sauvegarde')).toHaveCount(0);
  expect(await lireBase(page)).toEqual(avant);
  expect(telecharge).toBe(false);

  // Built by another tool, without `iterations`, and without the works table.
  const { travaux_reparations: _travaux, ...sansTravaux } = charge;
  await ajouterFicheBrute(page, 'travaux_reparations', { id: 'garde', nature_travaux: 'Peinture' });
  await restaurer(page, enveloppeNode(sansTravaux, PHRASE));
  await expect(page.getByTestId('message-parametres')).toHaveText(/Sauvegarde restaurée : 4 module\(s\), 12 fiche\(s\)\./);
  expect((await lireBase(page, ['travaux_reparations'])).travaux_reparations).toHaveLength(4);
});
