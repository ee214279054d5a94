// Drives the page of the webview library's window, which WebKitWebDriver cannot
// reach: the test build reads scripts on its standard input and runs them in the
// page, and the page writes each result on its standard output
// (host/src/coquille/webview_pilote.hpp). Same methods as SessionPilotee.
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { RACINE } from './application.mjs';
import * as x11 from './x11.mjs';

export const PILOTABLE_WEBVIEW = join(RACINE, 'build/host/tests/korval_pilotable_webview');
export const PRODUIT_WEBVIEW = join(RACINE, 'build/host/korval_domaris_pro_webview');
/** The folder that holds libwebview-x64.so, beside the product. */
export const DOSSIER_BIBLIOTHEQUE = join(RACINE, 'build/host');
export const PORT_FENETRE = 47819;
export const ADRESSE = `http://127.0.0.1:${PORT_FENETRE}/`;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

export class SessionWebview {
  /** Starts the test build in `env` and waits until its page answers. */
  static async ouvrir(env) {
    const processus = spawn(PILOTABLE_WEBVIEW, [], {
      env: { ...env, KORVAL_WEBVIEW_BIBLIOTHEQUE: DOSSIER_BIBLIOTHEQUE },
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    const session = new SessionWebview(processus);
    const fin = Date.now() + 20000;
    for (;;) {
      const vu = await session
        .#evaluer('return document.readyState === "complete" && location.href;', [], 1000)
        .catch(() => null);
      if (vu?.ok) return session;
      if (Date.now() > fin || processus.exitCode !== null)
        throw new Error(`la page de la fenêtre ne répond pas (${session.erreurs.slice(-500)})`);
      await pause(100);
    }
  }

  processus;
  erreurs = '';
  #attentes = new Map();
  #suivant = 0;
  #fin;

  constructor(processus) {
    this.processus = processus;
    processus.stderr.on('data', (morceau) => (this.erreurs += morceau));
    this.#fin = new Promise((resoudre) => processus.on('exit', (code) => resoudre(code)));
    createInterface({ input: processus.stdout }).on('line', (ligne) => {
      const reponse = JSON.parse(ligne);
      this.#attentes.get(reponse.id)?.(reponse);
    });
  }

  /**
   * Runs `corps` as an async function in the page, with `args` (JSON values),
   * and gives { ok: value } or { erreur: message }.
   */
  executer(corps, ...args) {
    return this.#evaluer(corps, args, 15000);
  }

  /** A page that never answers (still loading, or gone) fails after the delay. */
  #evaluer(corps, args, delaiMs) {
    const id = ++this.#suivant;
    const source = `(async (...args) => { ${corps} })(...${JSON.stringify(args)}).then(
      (v) => window.korvalPiloteRetour(JSON.stringify({ id: ${id}, ok: v === undefined ? null : v })),
      (e) => window.korvalPiloteRetour(JSON.stringify({ id: ${id}, erreur: String(e && e.message ? e.message : e) })));`;
    return new Promise((resoudre, rejeter) => {
      const minuterie = setTimeout(() => {
        this.#attentes.delete(id);
        rejeter(new Error(`aucune réponse de la page en ${delaiMs} ms`));
      }, delaiMs);
      this.#attentes.set(id, ({ ok, erreur }) => {
        clearTimeout(minuterie);
        this.#attentes.delete(id);
        resoudre(erreur === undefined ? { ok } : { erreur });
      });
      this.processus.stdin.write(JSON.stringify(source) + '\n');
    });
  }

  /** Waits until `css` matches an element whose text matches `motif`; returns that text. */
  async attendreTexte(css, motif = /./, delaiMs = 15000) {
    const fin = Date.now() + delaiMs;
    let dernier = '';
    while (Date.now() < fin) {
      const vu = await this.executer('const e = document.querySelector(args[0]); return e ? e.innerText : null;', css)
        .catch(() => ({}));
      if (typeof vu.ok === 'string') {
        dernier = vu.ok;
        if (motif.test(dernier)) return dernier;
      }
      await pause(100);
    }
    throw new Error(`« ${css} » n'affiche pas ${motif} (dernier texte : « ${dernier} »)`);
  }

  async #agir(css, action, ...args) {
    await this.attendreTexte(css, /[^]*/);
    const vu = await this.executer(
      `const e = document.querySelector(args[0]); e.scrollIntoView({ block: 'center' }); ${action}`,
      css,
      ...args,
    );
    if (vu.erreur) throw new Error(`« ${css} » : ${vu.erreur}`);
  }

  /** Gives a field its text the way React sees typing: the native setter, then the input event. */
  saisir(css, texte) {
    return this.#agir(
      css,
      `const prototype = Object.getPrototypeOf(e);
       Object.getOwnPropertyDescriptor(prototype, 'value').set.call(e, args[1]);
       e.dispatchEvent(new Event('input', { bubbles: true }));`,
      texte,
    );
  }

  cliquer(css) {
    return this.#agir(css, 'e.click();');
  }

  /** Closes the window as its close button does; gives the exit code. */
  async fermer() {
    if (this.processus.exitCode === null) {
      const [id] = await x11.fenetresNommees('KORVAL Domaris Pro — Application hors ligne Windows');
      if (id) await x11.fermer(id);
      else this.processus.kill();
    }
    this.processus.stdin.end();
    return this.#fin;
  }
}
