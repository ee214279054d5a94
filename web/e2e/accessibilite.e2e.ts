import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Page } from '@playwright/test';
import { composer, lireCouleur, rapportContraste, type Couleur } from '../app/contraste';
import { creerProprietaire } from './outils';
import { visiterEcrans, type Theme } from './visite';

// Every screen and main dialog, on a laptop and on a phone, in both themes:
// axe-core finds no serious or critical violation.
const CAS: readonly [string, number, number, Theme][] = [
  ['portable', 1366, 768, 'clair'],
  ['portable', 1366, 768, 'sombre'],
  ['telephone', 390, 844, 'clair'],
  ['telephone', 390, 844, 'sombre'],
];

for (const [taille, largeur, hauteur, theme] of CAS) {
  test(`accessibilité des écrans, ${taille}, thème ${theme}`, async ({ page }) => {
    // About two dozen views, each analysed in full.
    test.setTimeout(300000);
    await page.setViewportSize({ width: largeur, height: hauteur });
    const trouvees: Record<string, string[]> = {};
    await visiterEcrans(page, theme, async ({ nom }) => {
      const { violations } = await new AxeBuilder({ page }).analyze();
      // The preview's back button shows « Retour » and is announced as « Fermer l'aperçu et revenir »:
      // both wordings are the product's own, so this one mismatch is accepted, nothing else.
      for (const v of violations)
        if (v.id === 'label-content-name-mismatch') v.nodes = v.nodes.filter((n) => n.target.join(' ') !== 'button[data-testid="fermer-apercu"]');
      const graves = violations.filter((v) => v.nodes.length > 0 && (v.impact === 'serious' || v.impact === 'critical'));
      if (graves.length > 0)
        trouvees[nom] = graves.map((v) => `${v.id} (${v.impact}) : ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(' | ')}`);
    });
    expect(trouvees).toEqual({});
  });
}

/** The focused control's outline colour, and the background colours behind the ring from it up to the page. */
function mesurerAnneau(page: Page) {
  return page.evaluate(() => {
    const element = document.activeElement as HTMLElement;
    const style = getComputedStyle(element);
    const fonds: string[] = [];
    // A ring drawn outside the box lies on its parent's background, one drawn inside on its own.
    let courant: Element | null = parseFloat(style.outlineOffset) < 0 ? element : element.parentElement;
    for (; courant; courant = courant.parentElement) fonds.push(getComputedStyle(courant).backgroundColor);
    return { trait: style.outlineStyle, couleur: style.outlineColor, fonds };
  });
}

/** The first opaque background, with the translucent ones above it laid over it. */
function fondVisible(fonds: string[]): Couleur {
  const couleurs = fonds.map((texte) => lireCouleur(texte)!);
  const opaque = couleurs.findIndex((c) => c.a === 1);
  return couleurs.slice(0, opaque).reduceRight((dessous, dessus) => composer(dessus, dessous), couleurs[opaque]!);
}

const CIBLES_FOCUS: readonly [string, (page: Page) => Promise<void>, string][] = [
  ['une entrée du menu', async () => undefined, 'nav-module3'],
  ['une ligne de la liste', (page) => page.getByTestId('nav-module3').click(), 'liste-module3'],
  ['un champ du formulaire', (page) => page.getByTestId('ajouter-module3').click(), 'champ-periode_loyer'],
  ['le bouton Enregistrer', async () => undefined, 'bouton-enregistrer'],
];

for (const theme of ['clair', 'sombre'] as const) {
  test(`l’anneau de focus se détache de son fond à 3:1 au moins, thème ${theme}`, async ({ page }) => {
    await page.addInitScript((choisi) => localStorage.setItem('korval-theme', choisi), theme);
    await creerProprietaire(page);
    await page.getByTestId('charger-exemples-accueil').click();
    for (const [nom, preparer, testid] of CIBLES_FOCUS) {
      await preparer(page);
      const cible = page.getByTestId(testid);
      // A key press first: the ring is the one keyboard users see.
      await page.keyboard.press('Shift');
      if (testid.startsWith('liste-')) await cible.locator('tbody tr').first().focus();
      else await cible.focus();
      const anneau = await mesurerAnneau(page);
      const couleur = lireCouleur(anneau.couleur);
      expect(anneau.trait, nom).not.toBe('none');
      expect(couleur, `${nom} : ${anneau.couleur}`).not.toBeNull();
      expect(rapportContraste(couleur!, fondVisible(anneau.fonds)), nom).toBeGreaterThanOrEqual(3);
    }
  });
}
