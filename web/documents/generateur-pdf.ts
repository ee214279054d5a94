// The PDF generator (pdfmake 0.2) and its Roboto bundle weigh megabytes: both are
// fetched by dynamic import, in parallel and in their own chunks, on the first
// document only, then kept for as long as the page stays open.
import { base64EnOctets, octetsEnBase64 } from './base64';
import { codesCouverts } from './couverture-police';
import { remplacerAbsents, transformerTextes } from './texte-pdf';

export type DefinitionPdf = Record<string, unknown>;

interface FluxPdf {
  on(evenement: 'data', rappel: (morceau: Uint8Array) => void): void;
  on(evenement: 'end', rappel: () => void): void;
  on(evenement: 'error', rappel: (erreur: unknown) => void): void;
  end(): void;
}

interface PaquetPdfmake {
  createPdf(
    definition: DefinitionPdf,
    dispositions: undefined,
    polices: typeof POLICES_DOCUMENT,
    fichiers: Record<string, string>,
  ): { getStream(): FluxPdf };
}

export interface GenerateurPdf {
  /** Lays the document out at once (a rejected definition throws here) and returns its byte stream. */
  creerFlux(definition: DefinitionPdf): FluxPdf;
  /** Whether every style of the document font can draw that code point. */
  couvre(code: number): boolean;
}

/** The one font family of every document, as the files of the bundle name them. */
export const POLICES_DOCUMENT = {
  Roboto: {
    normal: 'Roboto-Regular.ttf',
    bold: 'Roboto-Medium.ttf',
    italics: 'Roboto-Italic.ttf',
    bolditalics: 'Roboto-MediumItalic.ttf',
  },
};

const estObjet = (valeur: unknown): valeur is Record<string, unknown> =>
  typeof valeur === 'object' && valeur !== null;

/**
 * The font files of the bundle's module, whatever its shape within 0.2: early releases
 * hang them under `pdfMake.vfs`, later ones export the file map itself; the bundler
 * may or may not put either behind `default`.
 */
export function fichiersPolices(module: unknown): Record<string, string> {
  const candidats = estObjet(module) ? [module, module.default] : [];
  for (const candidat of candidats) {
    if (!estObjet(candidat)) continue;
    const pdfMake = candidat.pdfMake;
    const fichiers = estObjet(pdfMake) ? pdfMake.vfs : candidat.vfs ?? candidat;
    if (estObjet(fichiers) && typeof fichiers[POLICES_DOCUMENT.Roboto.normal] === 'string') {
      return fichiers as Record<string, string>;
    }
  }
  throw new Error('Polices du générateur PDF introuvables.');
}

function paquetPdfmake(module: unknown): PaquetPdfmake {
  const candidats = estObjet(module) ? [module.default, module] : [];
  const paquet = candidats.find((candidat) => estObjet(candidat) && typeof candidat.createPdf === 'function');
  if (!paquet) throw new Error('Générateur PDF introuvable.');
  return paquet as unknown as PaquetPdfmake;
}

let chargement: Promise<GenerateurPdf> | null = null;

const TEXTE_GENERATEUR_INACCESSIBLE =
  "Le générateur PDF n'a pas pu être chargé (réseau interrompu ?). Réessayez une fois la connexion revenue.";

async function charger(): Promise<GenerateurPdf> {
  // A collaborator's page fetches these parts from the owner's host on first use:
  // the network may be gone by then.
  const [modulePdfmake, modulePolices] = await Promise.all([
    import('pdfmake/build/pdfmake'),
    import('pdfmake/build/vfs_fonts'),
  ]).catch(() => {
    throw new Error(TEXTE_GENERATEUR_INACCESSIBLE);
  });
  const paquet = paquetPdfmake(modulePdfmake);
  const fichiers = fichiersPolices(modulePolices);
  const couverts = couvertureCommune(fichiers);
  return {
    creerFlux: (definition) => paquet.createPdf(definition, undefined, POLICES_DOCUMENT, fichiers).getStream(),
    couvre: (code) => couverts.has(code),
  };
}

/** The code points that the four styles of the document font can all draw. */
function couvertureCommune(fichiers: Record<string, string>): Set<number> {
  const [premiere, ...autres] = Object.values(POLICES_DOCUMENT.Roboto).map((nom) => codesCouverts(base64EnOctets(fichiers[nom] ?? '')));
  return new Set([...premiere!].filter((code) => autres.every((codes) => codes.has(code))));
}

/** The generator with its fonts registered; loaded by the first call, the same object afterwards. */
export function chargerGenerateurPdf(): Promise<GenerateurPdf> {
  chargement ??= charger().catch((erreur: unknown) => {
    chargement = null;
    throw erreur;
  });
  return chargement;
}

function lireFlux(flux: FluxPdf): Promise<Uint8Array> {
  return new Promise((resoudre, rejeter) => {
    const morceaux: Uint8Array[] = [];
    flux.on('data', (morceau) => morceaux.push(morceau));
    flux.on('error', rejeter);
    flux.on('end', () => {
      const total = new Uint8Array(morceaux.reduce((somme, morceau) => somme + morceau.length, 0));
      let position = 0;
      for (const morceau of morceaux) {
        total.set(morceau, position);
        position += morceau.length;
      }
      resoudre(total);
    });
    flux.end();
  });
}

export interface PdfGenere {
  base64: string;
  /** How many characters the font lacks were printed as "□". */
  caracteresRemplaces: number;
}

/**
 * The PDF file of a definition, every character the font cannot draw printed
 * as "□" and counted; fails when the generator cannot load or rejects the definition.
 */
export async function genererPdf(definition: DefinitionPdf): Promise<PdfGenere> {
  const generateur = await chargerGenerateurPdf();
  let caracteresRemplaces = 0;
  const imprimable = transformerTextes(definition, (texte) => {
    const resultat = remplacerAbsents(texte, generateur.couvre);
    caracteresRemplaces += resultat.remplaces;
    return resultat.texte;
  }) as DefinitionPdf;
  return { base64: octetsEnBase64(await lireFlux(generateur.creerFlux(imprimable))), caracteresRemplaces };
}

/** The PDF file of a definition as Base64 (see `genererPdf`). */
export async function genererPdfBase64(definition: DefinitionPdf): Promise<string> {
  return (await genererPdf(definition)).base64;
}
