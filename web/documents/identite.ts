// The organisation's identity (`structure`): its defaults, the reading of a stored one,
// and the change of country.
import { paysParCode, PAYS_DEVISES, type Pays } from '../domaine/pays';
import { formatImageSure } from './images-document';

export interface Structure {
  nomOrganisme: string;
  niveaux: string[];
  paysCode: string;
  devise: string;
  mentionsDroite: string;
  villeSignature: string;
  signataireTitre: string;
  signataireNom: string;
  signataireFonction: string;
  afficherLogo: boolean;
  apposerSignature: boolean;
  apposerCachet: boolean;
  logoDataUrl?: string;
  signatureDataUrl?: string;
  cachetDataUrl?: string;
}

/** The signatory's function until the owner types another. */
export const FONCTION_SIGNATAIRE_PAR_DEFAUT = 'Le Bailleur';

const mentionsDuPays = (pays: Pays) => `${pays.nom}\nDevise : ${pays.deviseAffichee} (${pays.devise})`;

export const STRUCTURE_PAR_DEFAUT: Readonly<Structure> = {
  nomOrganisme: 'Mon Entreprise',
  niveaux: [],
  paysCode: 'CG',
  devise: 'FCFA',
  mentionsDroite: mentionsDuPays(paysParCode('CG')),
  villeSignature: 'Brazzaville',
  signataireTitre: '',
  signataireNom: '',
  signataireFonction: FONCTION_SIGNATAIRE_PAR_DEFAUT,
  afficherLogo: false,
  apposerSignature: false,
  apposerCachet: false,
};

const LONGUEUR_LIGNE_MAX = 500;
const LONGUEUR_MENTIONS_MAX = 5000;
const NIVEAUX_MAX = 20;

/** A field's value when it has the expected shape, else undefined (the default then applies). */
type Lecteur<T> = (valeur: unknown) => T | undefined;

const texte =
  (longueurMax: number): Lecteur<string> =>
  (valeur) =>
    typeof valeur === 'string' && valeur.length <= longueurMax ? valeur : undefined;

const booleen: Lecteur<boolean> = (valeur) => (typeof valeur === 'boolean' ? valeur : undefined);

const parmi =
  (permis: readonly string[]): Lecteur<string> =>
  (valeur) =>
    typeof valeur === 'string' && permis.includes(valeur) ? valeur : undefined;

const ligne = texte(LONGUEUR_LIGNE_MAX);

const lignes: Lecteur<string[]> = (valeur) =>
  Array.isArray(valeur) && valeur.length <= NIVEAUX_MAX && valeur.every((element) => ligne(element) !== undefined)
    ? [...(valeur as string[])]
    : undefined;

/** A Base64 data URL of a PNG, JPEG or WebP image; anything else leaves the image out. */
const image: Lecteur<string> = (valeur) => (formatImageSure(valeur) ? (valeur as string) : undefined);

// Every field with the reader of its expected shape, in the record's order.
const LECTEURS: { [Cle in keyof Structure]-?: Lecteur<Structure[Cle]> } = {
  nomOrganisme: ligne,
  niveaux: lignes,
  paysCode: parmi(PAYS_DEVISES.map((pays) => pays.code)),
  devise: parmi(PAYS_DEVISES.map((pays) => pays.deviseAffichee)),
  mentionsDroite: texte(LONGUEUR_MENTIONS_MAX),
  villeSignature: ligne,
  signataireTitre: ligne,
  signataireNom: ligne,
  signataireFonction: ligne,
  afficherLogo: booleen,
  apposerSignature: booleen,
  apposerCachet: booleen,
  logoDataUrl: image,
  signatureDataUrl: image,
  cachetDataUrl: image,
};

/**
 * The identity in force, rebuilt field by field from what was stored (a backup
 * or a snapshot may carry anything): each field of the expected shape is kept,
 * a missing or mistyped one takes its default, unknown members are dropped.
 */
export function structureEnVigueur(stockee: unknown): Structure {
  const objet = (typeof stockee === 'object' && stockee !== null && !Array.isArray(stockee) ? stockee : {}) as Record<string, unknown>;
  const structure: Record<string, unknown> = { ...STRUCTURE_PAR_DEFAUT, niveaux: [...STRUCTURE_PAR_DEFAUT.niveaux] };
  for (const [cle, lire] of Object.entries(LECTEURS) as [string, Lecteur<unknown>][]) {
    const valeur = Object.hasOwn(objet, cle) ? lire(objet[cle]) : undefined;
    if (valeur !== undefined) structure[cle] = valeur;
  }
  return structure as unknown as Structure;
}

/**
 * A change of country sets its code and displayed currency and replaces the
 * header mentions with the country's two lines; the signature city stays.
 */
export function changerPays(structure: Structure, code: string): Structure {
  const pays = paysParCode(code);
  return { ...structure, paysCode: pays.code, devise: pays.deviseAffichee, mentionsDroite: mentionsDuPays(pays) };
}
