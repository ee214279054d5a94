// The interface's icons: SVG files of the lucide-static package, published under
// our own names as icones/<name>.svg in the build (and served so by the dev server).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import type { Plugin } from 'vite';
import { ICONES } from '../composants/icones-liste';

const dossierPaquet = dirname(createRequire(import.meta.url).resolve('lucide-static/package.json'));
const lireIcone = (nom: string) => readFileSync(join(dossierPaquet, 'icons', `${ICONES[nom]}.svg`));

export function pluginIcones(): Plugin {
  return {
    name: 'korval-icones',
    generateBundle() {
      for (const nom of Object.keys(ICONES))
        this.emitFile({ type: 'asset', fileName: `icones/${nom}.svg`, source: lireIcone(nom) });
    },
    configureServer(serveur) {
      serveur.middlewares.use((requete, reponse, suite) => {
        const nom = /\/icones\/([a-z-]+)\.svg$/.exec(requete.url ?? '')?.[1];
        if (!nom || !(nom in ICONES)) return suite();
        reponse.setHeader('Content-Type', 'image/svg+xml');
        reponse.end(lireIcone(nom));
      });
    },
  };
}
