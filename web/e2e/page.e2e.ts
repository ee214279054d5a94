import { expect, test } from '@playwright/test';

test('un nouvel appareil démarre sur l’assistant, sans pont natif et sans erreur', async ({ page }) => {
  const erreurs: string[] = [];
  page.on('pageerror', (erreur) => erreurs.push(erreur.message));
  page.on('console', (message) => {
    if (message.type() === 'error') erreurs.push(message.text());
  });

  await page.goto('./');
  await expect(page.getByTestId('assistant-installation')).toContainText("Initialisation de l'appareil maître");
  await expect(page.getByTestId('accueil')).toHaveCount(0);
  await expect(page).toHaveTitle('KORVAL Domaris Pro — Application hors ligne KORVAL');
  expect(await page.evaluate(() => typeof window.korvalInvoquer)).toBe('undefined');
  expect(erreurs).toEqual([]);
});

test('la page déclare langue, thème, fenêtre mobile, icônes et politique de sécurité', async ({ page }) => {
  await page.goto('./');
  const racine = page.locator('html');
  await expect(racine).toHaveAttribute('lang', 'fr');
  await expect(racine).toHaveAttribute('data-theme', 'clair');
  await expect(page.locator('meta[name="viewport"]')).toHaveAttribute(
    'content',
    'width=device-width, initial-scale=1.0, viewport-fit=cover',
  );
  await expect(page.locator('meta[name="theme-color"]')).toHaveAttribute('content', '#1D3F91');
  const politique = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  expect(politique).toContain("connect-src 'self' http://127.0.0.1:* http://localhost:* ws://127.0.0.1:* ws://localhost:*");
  await expect(page.locator('script[type="module"]')).toHaveCount(1);
  // The page's own stylesheet; the main shell's comes with it once loaded.
  await expect(page.locator('link[rel="stylesheet"][href*="/index-"]')).toHaveCount(1);
  await expect(page.locator('#root')).toHaveCount(1);

  // Every icon the page names, and every interface icon it shows, is served.
  const adresses = await page
    .locator('link[rel~="icon"], link[rel="apple-touch-icon"], img')
    .evaluateAll((elements) => elements.map((e) => (e as HTMLLinkElement).href || (e as HTMLImageElement).src));
  expect(adresses.length).toBeGreaterThanOrEqual(5);
  for (const adresse of adresses) expect((await page.request.get(adresse)).status(), adresse).toBe(200);
});

test("la politique de sécurité bloque les connexions vers l'extérieur", async ({ page }) => {
  await page.goto('./');
  // The network is closed here anyway: what shows the policy at work is the
  // violation it reports, not the failed request.
  const directive = await page.evaluate(async () => {
    const violation = new Promise<string>((resoudre) =>
      document.addEventListener('securitypolicyviolation', (e) => resoudre(e.effectiveDirective)),
    );
    await fetch('https://example.com/').catch(() => undefined);
    return violation;
  });
  expect(directive).toBe('connect-src');
});
