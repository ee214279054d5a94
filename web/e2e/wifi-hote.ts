// The real Wi-Fi host for browser journeys: the pilot executable, its commands
// bridged into the owner's page as the desktop host does, and collaborators in a
// browser that reaches it under a host name (plain http: an insecure context, as
// on a LAN).
import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { hostname, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium, expect, type Browser, type Page } from '@playwright/test';

const RACINE = resolve(import.meta.dirname, '../..');
// The machine's own name, as the system gives it: the only name the server answers
// to besides its IP addresses.
export const NOM_HOTE = hostname().split('.')[0] ?? hostname();

export class HoteWifi {
  private readonly processus: ChildProcessWithoutNullStreams;
  private readonly attentes: ((ligne: string) => void)[] = [];
  private file: Promise<unknown> = Promise.resolve();

  constructor() {
    // Run from build/ so that the server finds the interface in ../dist.
    this.processus = spawn(join(RACINE, 'build/host/tests/korval_pilote_wifi'), [mkdtempSync(join(tmpdir(), 'korval-wifi-e2e-'))], {
      cwd: join(RACINE, 'build'),
    });
    createInterface({ input: this.processus.stdout }).on('line', (ligne) => this.attentes.shift()?.(ligne));
  }

  /** One command at a time, as the host's command thread serves them. */
  commande(nom: string, argumentsJson: string): Promise<string> {
    const suite = this.file.then(
      () =>
        new Promise<string>((ok, ko) => {
          this.attentes.push((ligne) => {
            const [etat, ...reste] = ligne.split('\t');
            const texte = reste.join('\t');
            if (etat === 'ok') ok(texte);
            else ko(new Error(texte));
          });
          this.processus.stdin.write(`${nom}\t${argumentsJson}\n`);
        }),
    );
    this.file = suite.catch(() => undefined);
    return suite;
  }

  /** Files the page saved through the host, by name (Base64 content). */
  readonly fichiers = new Map<string, string>();

  /** Gives the owner's page the native bridge, before its scripts run; files are kept in memory. */
  async brancher(page: Page) {
    await page.exposeBinding('korvalInvoquer', async (_source, nom: string, argumentsJson: string) => {
      if (nom !== 'enregistrer_fichier_local') return this.commande(nom, argumentsJson);
      const { nomFichier, contenuBase64 } = JSON.parse(argumentsJson) as { nomFichier: string; contenuBase64: string };
      this.fichiers.set(nomFichier, contenuBase64);
      return JSON.stringify(`/Documents/KORVAL Domaris Pro/${nomFichier}`);
    });
  }

  arreter() {
    this.processus.kill();
  }
}

export async function navigateurCollaborateurs(): Promise<Browser> {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', `--host-resolver-rules=MAP ${NOM_HOTE} 127.0.0.1`],
  });
}

/** Switches sharing on from the owner's page and returns the collaborators' address. */
export async function activerPartage(page: Page): Promise<string> {
  await page.getByTestId('nav-equipe').click();
  await page.getByTestId('btn-toggle-wifi').click();
  await expect(page.getByTestId('badge-serveur-wifi')).toContainText('Actif · http://');
  const badge = await page.getByTestId('badge-serveur-wifi').innerText();
  const port = /:(\d+)/.exec(badge.replace('Actif · http://', ''))?.[1];
  return `http://${NOM_HOTE}:${port}`;
}

interface CompteWifi {
  identifiant: string;
  role: string;
  pin: string;
  mdp?: string;
  premierAcces?: boolean;
  code?: string;
}

/** Writes a collaborator account (and its invitation) into the owner's database, as the team screen does. */
export async function ajouterCollaborateur(page: Page, compte: CompteWifi) {
  await page.evaluate(async (c) => {
    const hex = (octets: Uint8Array) => Array.from(octets, (o) => o.toString(16).padStart(2, '0')).join('');
    const sel = crypto.getRandomValues(new Uint8Array(16));
    const hacher = async (secret: string) => {
      const cle = await crypto.subtle.importKey('raw', new TextEncoder().encode(secret), 'PBKDF2', false, ['deriveBits']);
      return hex(new Uint8Array(await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: sel, iterations: 600000 }, cle, 256)));
    };
    const id = crypto.randomUUID();
    const base = await new Promise<IDBDatabase>((ok, ko) => {
      const r = indexedDB.open('korval_com_korval_domaris');
      r.onsuccess = () => ok(r.result);
      r.onerror = () => ko(r.error);
    });
    const compte = {
      id,
      identifiant: c.identifiant,
      nom_affiche: c.identifiant,
      nom_complet: `${c.identifiant[0]!.toUpperCase()}${c.identifiant.slice(1)} Collaborateur`,
      role: c.role,
      sel_hex: hex(sel),
      pin_hash_hex: await hacher(c.pin),
      mot_de_passe_hash_hex: c.mdp ? await hacher(c.mdp) : '',
      actif: true,
      premier_acces: c.premierAcces === true,
      cree_le: new Date().toISOString(),
    };
    await new Promise((ok, ko) => {
      const t = base.transaction(['comptes', 'meta'], 'readwrite');
      t.objectStore('comptes').put(compte);
      if (c.code) {
        const invitation = { code: c.code, statut: 'active', collaborateur_id: id, identifiant: c.identifiant, cree_le: new Date().toISOString(), expire_le_ms: Date.now() + 900000 };
        const lecture = t.objectStore('meta').get('invitations_equipe');
        lecture.onsuccess = () => {
          const liste = Array.isArray(lecture.result?.valeur) ? lecture.result.valeur : [];
          t.objectStore('meta').put({ cle: 'invitations_equipe', valeur: [invitation, ...liste] });
        };
      }
      t.oncomplete = ok;
      t.onerror = () => ko(t.error);
    });
    base.close();
  }, compte);
}

/** Signs a collaborator in directly (no invitation, no first access). */
export async function connecterCollaborateur(page: Page, adresse: string, identifiant: string, pin: string) {
  await page.goto(`${adresse}/`);
  await page.getByTestId('onglet-connexion-directe').click();
  await page.getByTestId('wifi-login-identifiant').fill(identifiant);
  await page.getByTestId('wifi-login-pin').fill(pin);
  await page.getByTestId('btn-connexion-collaborateur-wifi').click();
  await expect(page.getByTestId('banniere-wifi-secondaire')).toBeVisible({ timeout: 60000 });
}

/** Fills and saves a rent receipt from the open module 3 list. */
export async function saisirQuittance(page: Page, logement: string) {
  await page.getByTestId('ajouter-module3').click();
  await page.getByTestId('champ-logement_locataire').fill(logement);
  await page.getByTestId('champ-periode_loyer').fill('Novembre 2026');
  await page.getByTestId('champ-quantite').fill('1');
  await page.getByTestId('champ-prix_unitaire').fill('150000');
  await page.getByTestId('champ-montant_verse').fill('150000');
  await page.getByTestId('bouton-enregistrer').click();
}
