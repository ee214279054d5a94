// Drives the application's real window through WebKitWebDriver, the WebDriver
// server of WebKitGTK. The driven binary is the test build that allows automation.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

async function portLibre() {
  return new Promise((resoudre, rejeter) => {
    const serveur = createServer();
    serveur.once('error', rejeter);
    serveur.listen(0, '127.0.0.1', () => {
      const { port } = serveur.address();
      serveur.close(() => resoudre(port));
    });
  });
}

export class SessionPilotee {
  static async ouvrir({ binaire, env }) {
    const port = await portLibre();
    const pilote = spawn('WebKitWebDriver', [`--port=${port}`, '--host=local'], {
      env,
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    const session = new SessionPilotee(pilote, `http://127.0.0.1:${port}`);
    const reponse = await session.#attendrePilote({
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: binaire, args: [] } } },
    });
    session.#chemin = `/session/${reponse.sessionId}`;
    return session;
  }

  #pilote;
  #base;
  #chemin = '';

  constructor(pilote, base) {
    this.#pilote = pilote;
    this.#base = base;
  }

  async #attendrePilote(capacites) {
    const fin = Date.now() + 15000;
    for (;;) {
      try {
        return await this.#requete('POST', '/session', capacites);
      } catch (erreur) {
        if (Date.now() > fin || erreur.cause?.code !== 'ECONNREFUSED') throw erreur;
        await new Promise((r) => setTimeout(r, 100));
      }
    }
  }

  async #requete(methode, chemin, corps) {
    const reponse = await fetch(this.#base + chemin, {
      method: methode,
      headers: { 'content-type': 'application/json' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
    });
    const { value } = await reponse.json();
    if (!reponse.ok) throw new Error(`WebDriver ${methode} ${chemin} : ${value?.error} ${value?.message ?? ''}`);
    return value;
  }

  naviguer(url) {
    return this.#requete('POST', `${this.#chemin}/url`, { url });
  }

  titre() {
    return this.#requete('GET', `${this.#chemin}/title`);
  }

  /** Runs `corps` as an async function in the page and returns what it returns. */
  executer(corps, ...args) {
    const script = `const fin = arguments[arguments.length - 1];
      (async (...args) => { ${corps} })(...Array.from(arguments).slice(0, -1))
        .then((v) => fin({ ok: v }), (e) => fin({ erreur: String(e && e.message ? e.message : e) }));`;
    return this.#requete('POST', `${this.#chemin}/execute/async`, { script, args });
  }

  /** Ends the session; the application closes with its window. */
  async fermer() {
    await this.#requete('DELETE', this.#chemin).catch(() => {});
    this.#pilote.kill();
    await new Promise((r) => (this.#pilote.exitCode !== null ? r() : this.#pilote.once('exit', r)));
  }
}
