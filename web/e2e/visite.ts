// A walk through every built screen and the main dialogs, for the checks that
// look at each of them (accessibility, widths, screenshots). Each step opens a
// view from where the previous one left the page and closes what it opened.
import { expect, test, type Page } from '@playwright/test';
import { creerProprietaire, deverrouiller } from './outils';

export type Theme = 'clair' | 'sombre';

export interface Regard {
  nom: string;
  /** The module list shown, when the view is one. */
  liste?: string;
}

interface Etape extends Regard {
  /** False when the view does not exist at this size. */
  ouvrir: (page: Page) => Promise<boolean | void>;
  fermer?: (page: Page) => Promise<void>;
}

const MODULES = [
  ['module1', 'Biens personnels, maisons et appartements mis en location'],
  ['module2', 'Locataires, contrats de bail, cautions et états des lieux'],
  ['module3', 'Encaissement des loyers, arriérés et quittances mensuelles'],
  ['module4', 'Travaux, dépannages, entretien et charges locatives'],
  ['module5', 'Revenus nets, impôts fonciers, assurances et rentabilité'],
] as const;

/** Opens a view from the side bar, or from the menu drawer where there is none. */
function menu(libelle: string, testid: string, attendu: string) {
  return async (page: Page) => {
    const direct = page.getByTestId(testid);
    if (await direct.isVisible()) await direct.click();
    else {
      await page.getByTestId('bouton-menu-mobile').click();
      await page.getByTestId('drawer-modules').getByRole('button', { name: libelle, exact: true }).click();
    }
    await expect(page.getByTestId(attendu)).toBeVisible();
  };
}

const cliquer = (testid: string, attendu: string) => async (page: Page) => {
  await page.getByTestId(testid).click();
  await expect(page.getByTestId(attendu)).toBeVisible();
};

const ETAPES_SESSION: readonly Etape[] = [
  { nom: 'tableau-de-bord', ouvrir: menu('Tableau de bord', 'nav-accueil', 'accueil') },
  ...MODULES.map(([id, nom]) => ({ nom: `liste-${id}`, liste: id, ouvrir: menu(nom, `nav-${id}`, `liste-${id}`) })),
  { nom: 'formulaire', ouvrir: async (page) => {
    await menu(MODULES[2][1], 'nav-module3', 'liste-module3')(page);
    await cliquer('ajouter-module3', 'bouton-enregistrer')(page);
  } },
  { nom: 'formulaire-erreurs', ouvrir: async (page) => {
    await page.getByTestId('bouton-enregistrer').click();
    await expect(page.locator('[aria-invalid="true"]').first()).toBeVisible();
  } },
  {
    nom: 'dialogue-modifications',
    ouvrir: async (page) => {
      await page.getByTestId('champ-periode_loyer').fill('Janvier 2027');
      await cliquer('btn-retour-vue-module', 'modal-protection-saisie')(page);
    },
    fermer: cliquer('btn-abandonner-saisie', 'liste-module3'),
  },
  { nom: 'fiche', ouvrir: async (page) => {
    await page.getByTestId('liste-module3').getByRole('button', { name: 'Ouvrir', exact: true }).first().click();
    await expect(page.getByTestId('fiche-module3')).toBeVisible();
  } },
  {
    nom: 'dialogue-suppression',
    ouvrir: async (page) => {
      await page.getByTestId('supprimer-fiche-module3').click();
      await expect(page.getByRole('dialog', { name: 'Confirmer la suppression' })).toBeVisible();
    },
    fermer: (page) => page.getByRole('dialog').getByRole('button', { name: 'Annuler' }).click(),
  },
  { nom: 'apercu-a4', ouvrir: cliquer('apercu-fiche-module3', 'visualiseur-a4-interne'), fermer: cliquer('fermer-apercu', 'fiche-module3') },
  { nom: 'parametres', ouvrir: menu('Paramètres', 'bouton-parametres', 'ecran-parametres') },
  {
    nom: 'dialogue-sauvegarde',
    ouvrir: cliquer('btn-exporter-sauvegarde', 'modal-sauvegarde'),
    fermer: (page) => page.getByTestId('modal-sauvegarde').getByRole('button', { name: 'Annuler' }).click(),
  },
  { nom: 'equipe', ouvrir: menu('Équipe & Wi-Fi', 'nav-equipe', 'ecran-equipe') },
  { nom: 'journal', ouvrir: menu('Journal SHA-256', 'nav-journal', 'ecran-journal') },
  { nom: 'formation', ouvrir: menu('Formation', 'nav-formation', 'ecran-formation') },
  { nom: 'aide', ouvrir: menu('Aide interactive', 'nav-aide', 'ecran-aide') },
  { nom: 'a-propos', ouvrir: menu('À propos', 'nav-apropos', 'ecran-apropos') },
  {
    nom: 'menu-tiroir',
    ouvrir: async (page) => {
      if (!(await page.getByTestId('bouton-menu-mobile').isVisible())) return false;
      await cliquer('bouton-menu-mobile', 'drawer-modules')(page);
    },
    fermer: async (page) => {
      const tiroir = page.getByTestId('drawer-modules');
      if (!(await tiroir.isVisible())) return;
      const { width, height } = page.viewportSize()!;
      await page.mouse.click(width - 4, height / 2);
      await expect(tiroir).toHaveCount(0);
    },
  },
  {
    nom: 'verrouillage',
    ouvrir: cliquer('bouton-verrouiller', 'ecran-connexion'),
    fermer: async (page) => {
      await deverrouiller(page, '123456');
      await expect(page.getByTestId('accueil')).toBeVisible();
    },
  },
];

/**
 * Walks the owner's screens in `theme`, then the collaborator's join screen,
 * calling `regarder` on each view once it is shown.
 */
export async function visiterEcrans(page: Page, theme: Theme, regarder: (regard: Regard) => Promise<void>) {
  await page.addInitScript((choisi) => localStorage.setItem('korval-theme', choisi), theme);
  await page.goto('./');
  await expect(page.getByTestId('champ-pin')).toBeVisible();
  await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
  await regarder({ nom: 'assistant' });
  await creerProprietaire(page);
  await page.getByTestId('charger-exemples-accueil').click();
  await expect(page.getByTestId('kpi-total-fiches')).toContainText('15');
  for (const etape of ETAPES_SESSION)
    await test.step(etape.nom, async () => {
      if ((await etape.ouvrir(page)) !== false) await regarder(etape);
      await etape.fermer?.(page);
    });
  await ouvrirRejoindre(page);
  await regarder({ nom: 'rejoindre-equipe' });
}

/** The join screen a collaborator's browser shows, the host's answer given by the test. */
async function ouvrirRejoindre(page: Page) {
  await page.route('**/api/wifi/info', (route) =>
    route.fulfill({ json: { mode_principal: true, structure_nom: 'Gestion Moungali' } }),
  );
  await page.goto('./rejoindre-equipe?invite=246810');
  await expect(page.getByTestId('ecran-rejoindre-equipe')).toBeVisible();
}
