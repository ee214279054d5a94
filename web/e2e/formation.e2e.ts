import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { expect, test, type Page } from '@playwright/test';
import { capturer, deverrouiller, lireTable } from './outils';

// Each journey signs up first (PBKDF2) and walks several screens: more than the default 30 s on a busy machine.
test.describe.configure({ timeout: 120_000 });

const APPRENANT = 'Aïcha Mabiala-Ngoma';

async function creerApprenant(page: Page) {
  await page.goto('./');
  await page.getByTestId('champ-identifiant').fill('proprietaire');
  await page.getByTestId('champ-pin').fill('123456');
  await page.getByRole('button', { name: 'Configurer ma structure' }).click();
  await page.getByLabel('Nom complet du signataire').fill(APPRENANT);
  await page.getByTestId('bouton-creer-proprietaire').click();
  await expect(page.getByTestId('accueil')).toBeVisible();
}

async function remplirLogement(page: Page) {
  await page.getByTestId('champ-designation_bien').fill('Villa d’essai');
  await page.getByTestId('champ-quartier_adresse').fill('Poto-Poto');
  await page.getByTestId('champ-surface_pieces').fill('F3');
  await page.getByTestId('champ-quantite').fill('2');
  await page.getByTestId('champ-prix_unitaire').fill('100000');
  await page.getByTestId('champ-montant_verse').fill('200000');
}

/** Answers the open quiz with the given number of right answers (the first ones), the others wrong. */
async function repondre(page: Page, justes: number, questions = 5) {
  const quiz = page.getByTestId('quiz-formation');
  for (let i = 0; i < questions; i += 1) {
    const groupe = quiz.locator('fieldset').nth(i);
    const options = groupe.locator('label');
    const juste = i < justes;
    // The right option is first for q1 and q4, second for q2, q3 and q5.
    const bonne = i === 0 || i === 3 ? 0 : 1;
    await options.nth(juste ? bonne : 2).locator('input').check();
  }
}

async function evaluer(page: Page, module: string, justes: number) {
  await page.getByTestId(`evaluer-${module}`).click();
  await repondre(page, justes);
  await page.getByTestId('soumettre-quiz-formation').click();
  await expect(page.getByTestId('quiz-formation')).toHaveCount(0);
}

test('une fiche d’entraînement reste hors des données réelles et compte sur sa carte', async ({ page }) => {
  await creerApprenant(page);
  await page.getByTestId('nav-formation').click();
  await expect(page.getByTestId('ecran-formation')).toContainText('Formation officielle — KORVAL Domaris Pro');
  await expect(page.getByTestId('ecran-formation')).toContainText(
    `Apprenant : ${APPRENANT} · Progression : 0 module(s) réussi(s) sur 5 (seuil de réussite : 14/20).`,
  );
  await page.getByTestId('carte-formation-module1').getByRole('button', { name: 'S\'entraîner en mode formation' }).click();
  await expect(page.getByText('Mode formation — Données fictives isolées')).toBeVisible();
  await expect(page.getByTestId('nav-module1')).toHaveClass(/actif/);
  await page.getByTestId('ajouter-module1').click();
  await remplirLogement(page);
  await page.getByTestId('bouton-enregistrer').click();
  await expect(page.getByTestId('message-info-module')).toContainText('Enregistrement créé avec succès.');
  await expect(page.getByText('1 élément', { exact: true })).toBeVisible();
  const indicateurs = page.locator('.korval-kpi-valeur');
  expect((await indicateurs.allInnerTexts()).filter((valeur) => !valeur.startsWith('0'))).not.toEqual([]);

  const [fiche] = await lireTable(page, 'mes_logements');
  expect(fiche).toMatchObject({ designation_bien: 'Villa d’essai', est_formation: true });
  expect((await lireTable(page, 'journal')).map((entree) => entree.action)).toEqual(['INITIALISATION']);

  await page.getByRole('button', { name: 'Revenir au mode opérationnel' }).click();
  await expect(page.getByText('Mode formation — Données fictives isolées')).toHaveCount(0);
  await expect(page.getByText('Aucun élément enregistré dans Biens personnels, maisons et appartements mis en location.')).toBeVisible();
  await expect(page.getByText('0 élément', { exact: true })).toBeVisible();
  expect((await indicateurs.allInnerTexts()).filter((valeur) => !valeur.startsWith('0'))).toEqual([]);

  await page.getByTestId('nav-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('0');
  await expect(page.getByTestId('acces-module1')).toContainText('0');
  await expect(page.getByTestId('charger-exemples-accueil')).toBeVisible();

  await page.getByTestId('nav-formation').click();
  await expect(page.getByTestId('carte-formation-module1')).toContainText(
    "Exercice guidé sur « Logement » · Fiches d'entraînement créées : 1 · Note : À évaluer",
  );
  await expect(page.getByTestId('carte-formation-module1')).toContainText('À commencer');
});

test('quitter le mode formation passe par le dialogue de saisie ; un verrouillage repart en mode normal', async ({ page }) => {
  await creerApprenant(page);
  await page.getByTestId('nav-module1').click();
  await page.getByTestId('ajouter-module1').click();
  await page.getByRole('button', { name: 'S\'entraîner sur ce formulaire' }).click();
  await expect(page.getByText('Mode formation — Données fictives isolées')).toBeVisible();
  await expect(page.getByTestId('ajouter-module1')).toBeVisible();

  await page.getByTestId('ajouter-module1').click();
  await page.getByTestId('champ-designation_bien').fill('Brouillon');
  await page.getByRole('button', { name: 'Revenir au mode opérationnel' }).click();
  await expect(page.getByTestId('modal-protection-nav')).toBeVisible();
  await page.getByRole('button', { name: 'Continuer la saisie' }).click();
  await expect(page.getByTestId('champ-designation_bien')).toHaveValue('Brouillon');
  await page.getByRole('button', { name: 'Revenir au mode opérationnel' }).click();
  await page.getByRole('button', { name: 'Quitter sans enregistrer' }).click();
  await expect(page.getByText('Mode formation — Données fictives isolées')).toHaveCount(0);
  await expect(page.getByTestId('ajouter-module1')).toBeVisible();

  // The normal-mode draft is its own: the training one is not offered here.
  await page.getByTestId('ajouter-module1').click();
  await expect(page.getByTestId('champ-designation_bien')).toHaveValue('');
  await page.getByTestId('btn-fermer-vue-module').click();

  await page.getByTestId('nav-formation').click();
  await page.getByTestId('carte-formation-module2').getByRole('button', { name: 'S\'entraîner en mode formation' }).click();
  await expect(page.getByTestId('nav-module2')).toHaveClass(/actif/);
  await page.getByTestId('nav-formation').click();
  await page.getByRole('button', { name: 'Revenir au mode opérationnel' }).click();
  await expect(page.getByTestId('ecran-formation')).toBeVisible();
  await page.getByTestId('carte-formation-module3').getByRole('button', { name: 'S\'entraîner en mode formation' }).click();
  await expect(page.getByText('Mode formation — Données fictives isolées')).toBeVisible();

  await page.getByTestId('bouton-verrouiller').click();
  await deverrouiller(page, '123456');
  await expect(page.getByTestId('accueil')).toBeVisible();
  await expect(page.getByText('Mode formation — Données fictives isolées')).toHaveCount(0);
});

test('évaluations, certificats et diplôme', async ({ page }) => {
  await creerApprenant(page);
  await page.getByTestId('nav-formation').click();
  const message = page.getByTestId('message-formation');

  await page.getByTestId('evaluer-module3').click();
  await repondre(page, 4, 4);
  await page.getByTestId('soumettre-quiz-formation').click();
  await expect(message).toHaveText(/^Répondez à l'ensemble des 5 questions avant de valider votre évaluation\./);
  await expect(page.getByTestId('quiz-formation')).toBeVisible();
  await page.getByRole('button', { name: 'Annuler' }).click();
  await expect(page.getByTestId('quiz-formation')).toHaveCount(0);

  await evaluer(page, 'module3', 3);
  await expect(message).toContainText('Note obtenue : 12/20 (3/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.');
  const carte3 = page.getByTestId('carte-formation-module3');
  await expect(carte3).toContainText('À reprendre');
  await expect(carte3).toContainText('Note : 12/20');
  await expect(page.getByTestId('certificat-module3')).toHaveCount(0);

  await evaluer(page, 'module3', 4);
  await expect(message).toContainText('Évaluation réussie pour « Encaissement des loyers, arriérés et quittances mensuelles » : 16/20 (4/5 bonnes réponses). Certificat officiel débloqué !');
  await expect(carte3).toContainText('Réussi');
  await evaluer(page, 'module3', 2);
  await expect(message).toContainText('Note obtenue : 8/20 (2/5)');
  await expect(carte3).toContainText('Note : 16/20');
  await expect(carte3).toContainText('Réussi');

  const [ligne] = await lireTable(page, 'formation');
  expect(ligne).toMatchObject({ id: `${APPRENANT}::module3`, apprenant_id: APPRENANT, module_id: 'module3', etat: 'reussi', note: 16 });
  const reference = String(ligne!.reference);
  expect(reference).toMatch(/^CERT-DMX-MODULE3-\d{4}$/);
  const date = String(ligne!.date_reussite);

  await page.getByTestId('certificat-module3').click();
  const dialogue = page.getByRole('dialog', { name: 'Titre officiel KORVAL' });
  await expect(dialogue).toContainText('Certificat de réussite KORVAL');
  await expect(dialogue).toContainText(`KORVAL certifie que ${APPRENANT} a réussi le module « Encaissement des loyers, arriérés et quittances mensuelles » de KORVAL Domaris Pro avec la note vérifiée de 16/20.`);
  await capturer(page, 'formation-certificat-ecran');
  const certificat = await telecharger(page, `Certificat-KORVAL-${reference}.pdf`);
  await expect(message).toHaveText(new RegExp(`^Fichier « Certificat-KORVAL-${reference}\\.pdf » téléchargé\\.`));
  verifierPdf(certificat, [
    APPRENANT,
    'CERTIFICAT OFFICIEL DE RÉUSSITE DE MODULE',
    'Encaissement des loyers, arriérés et quittances mensuelles',
    'Note 16/20',
    `Réf. : ${reference}`,
    `Réussite : ${date}`,
    `Délivré le : ${date}`,
    'WhatsApp officiel : +242 06 600 01 47',
    'KORVAL — La gestion locative simple, sûre et hors ligne · +242 06 600 01 47',
    `Réf. ${reference} · Page 1 / 1`,
    'Directeur de la formation',
  ]);

  for (const module of ['module1', 'module2', 'module4']) await evaluer(page, module, 5);
  await expect(page.getByText('Ouvrir le diplôme officiel KORVAL')).toHaveCount(0);
  await evaluer(page, 'module5', 5);
  await expect(page.getByTestId('ecran-formation')).toContainText('Progression : 5 module(s) réussi(s) sur 5');
  await expect(page.getByTestId('carte-diplome')).toContainText('Tous les 5 modules ont atteint le seuil de 14/20.');
  await capturer(page, 'formation-ecran');

  await page.getByRole('button', { name: 'Ouvrir le diplôme officiel KORVAL' }).click();
  await expect(dialogue).toContainText('Diplôme officiel KORVAL');
  const premiere = (await dialogue.textContent())!.match(/DIPL-DMX-\d{4}/)![0];
  await capturer(page, 'formation-diplome-ecran');
  const diplome = await telecharger(page, `Diplome-KORVAL-${premiere}.pdf`);
  verifierPdf(diplome, [APPRENANT, 'DIPLÔME OFFICIEL KORVAL DE FIN DE FORMATION', 'Intégralité des 5 modules métier', `Réf. : ${premiere}`]);
  expect((await lireTable(page, 'formation')).map((l) => l.reference)).not.toContain(premiere);

  await page.getByTestId('bouton-theme').click();
  await capturer(page, 'formation-ecran-sombre');
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByTestId('evaluer-module1').click();
  await capturer(page, 'formation-quiz-telephone-sombre');
  await page.getByRole('button', { name: 'Annuler' }).click();
  await page.getByTestId('certificat-module1').click();
  await capturer(page, 'formation-certificat-telephone-sombre');
  expect(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth)).toBe(true);
});

async function telecharger(page: Page, nom: string): Promise<string> {
  const attente = page.waitForEvent('download');
  await page.getByTestId('telecharger-titre-pdf').click();
  const telechargement = await attente;
  expect(telechargement.suggestedFilename()).toBe(nom);
  mkdirSync('build/titres', { recursive: true });
  const chemin = `build/titres/${nom}`;
  await telechargement.saveAs(chemin);
  await expect(page.getByRole('dialog', { name: 'Titre officiel KORVAL' })).toHaveCount(0);
  return chemin;
}

/** One A4 portrait page holding the given lines; rendered to PNG beside it for review. */
function verifierPdf(chemin: string, lignes: string[]) {
  const info = execFileSync('pdfinfo', [chemin], { encoding: 'utf8' });
  expect(info).toMatch(/^Pages:\s+1$/m);
  expect(info).toMatch(/^Page size:\s+595\.28 x 841\.89 pts \(A4\)$/m);
  const texte = execFileSync('pdftotext', [chemin, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  for (const ligne of lignes) expect(texte).toContain(ligne);
  execFileSync('pdftoppm', ['-png', '-r', '80', '-singlefile', chemin, chemin.replace(/\.pdf$/, '')]);
}

