// Shared steps of the browser journeys.
import { expect, type Page } from '@playwright/test';

export const RAISON_DEMARRAGE = 'Saisissez votre code PIN à 6 chiffres pour accéder à vos données locales.';

/** Completes the set-up assistant from step 1 and waits for the dashboard. */
export async function creerProprietaire(page: Page, identifiant = 'proprietaire', pin = '123456') {
  await page.goto('./');
  await page.getByTestId('champ-identifiant').fill(identifiant);
  await page.getByTestId('champ-pin').fill(pin);
  await page.getByTestId('bouton-creer-proprietaire').click();
  await expect(page.getByTestId('accueil')).toBeVisible();
}

export async function deverrouiller(page: Page, pin: string, identifiant?: string) {
  if (identifiant !== undefined) await page.getByTestId('login-identifiant').fill(identifiant);
  await page.getByTestId('login-pin').fill(pin);
  await page.getByTestId('bouton-deverrouiller').click();
}

/** Saves a screenshot under build/captures for a person to look at. */
export async function capturer(page: Page, nom: string) {
  await page.screenshot({ path: `build/captures/${nom}.png`, fullPage: true });
}

/** Adds an account straight into the local database (as the team screen would). */
export async function ajouterCompte(page: Page, identifiant: string, role: string, pin: string) {
  await page.evaluate(
    async ({ identifiant, role, pin }) => {
      const sel = crypto.getRandomValues(new Uint8Array(16));
      const hex = (octets: Uint8Array) => Array.from(octets, (o) => o.toString(16).padStart(2, '0')).join('');
      const cle = await crypto.subtle.importKey('raw', new TextEncoder().encode(pin), 'PBKDF2', false, ['deriveBits']);
      const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: sel, iterations: 600000 }, cle, 256);
      const base = await new Promise<IDBDatabase>((ok, ko) => {
        const requete = indexedDB.open('korval_com_korval_domaris');
        requete.onsuccess = () => ok(requete.result);
        requete.onerror = () => ko(requete.error);
      });
      await new Promise((ok, ko) => {
        const transaction = base.transaction('comptes', 'readwrite');
        transaction.objectStore('comptes').put({
          id: crypto.randomUUID(),
          identifiant,
          nom_affiche: identifiant,
          nom_complet: identifiant,
          role,
          sel_hex: hex(sel),
          pin_hash_hex: hex(new Uint8Array(bits)),
          mot_de_passe_hash_hex: '',
          actif: true,
          premier_acces: false,
          cree_le: new Date().toISOString(),
        });
        transaction.oncomplete = ok;
        transaction.onerror = () => ko(transaction.error);
      });
      base.close();
    },
    { identifiant, role, pin },
  );
}

/** The rows of a table in the page's IndexedDB. */
export function lireTable(page: Page, table: string) {
  return page.evaluate(
    (nom) =>
      new Promise<Record<string, unknown>[]>((ok) => {
        const r = indexedDB.open('korval_com_korval_domaris');
        r.onsuccess = () => {
          const lecture = r.result.transaction(nom).objectStore(nom).getAll();
          lecture.onsuccess = () => {
            ok(lecture.result as Record<string, unknown>[]);
            r.result.close();
          };
        };
      }),
    table,
  );
}

/** Opens « Suivi des loyers » from the side bar, or from the « Plus » drawer on a phone. */
export async function ouvrirSuiviLoyers(page: Page, telephone: boolean) {
  if (telephone) {
    await page.getByTestId('btn-nav-plus').click();
    await page.getByTestId('drawer-plus').getByTestId('nav-suivi-loyers').click();
  } else await page.getByTestId('nav-suivi-loyers').click();
}

/** From now on the page's new windows (WhatsApp links) are kept, not opened: the network is closed here. */
export async function retenirOuvertures(page: Page) {
  await page.evaluate(() => {
    window.open = (adresse) => {
      (window as unknown as { dernierLien: string }).dernierLien = String(adresse);
      return null;
    };
  });
}

/** The last address the page opened since `retenirOuvertures`. */
export async function dernierLienOuvert(page: Page): Promise<URL> {
  return new URL(await page.evaluate(() => (window as unknown as { dernierLien: string }).dernierLien));
}
