// Identity images that may reach a document. They arrive from backups and Wi-Fi
// snapshots, so only a plain Base64 data URL of a known image type is accepted;
// anything else is left out of every document, which still prints and exports.
import { FONCTION_SIGNATAIRE_PAR_DEFAUT, type Structure } from './identite';

export type FormatImage = 'png' | 'jpeg' | 'webp';

const DATA_URL_IMAGE = /^data:image\/(png|jpeg|webp);base64,[A-Za-z0-9+/]+={0,2}$/;

/** The format of a well-formed image data URL, else undefined. */
export function formatImageSure(valeur: unknown): FormatImage | undefined {
  if (typeof valeur !== 'string') return undefined;
  return DATA_URL_IMAGE.exec(valeur)?.[1] as FormatImage | undefined;
}

export interface VisuelsDocument {
  logo?: string;
  signature?: string;
  cachet?: string;
}

const VISUELS = [
  ['logo', 'logoDataUrl', 'afficherLogo'],
  ['signature', 'signatureDataUrl', 'apposerSignature'],
  ['cachet', 'cachetDataUrl', 'apposerCachet'],
] as const;

/** The images to draw: flag on, image present, well formed and of an accepted format. */
export function visuelsDocument(
  structure: Structure,
  formats: readonly FormatImage[] = ['png', 'jpeg', 'webp'],
): VisuelsDocument {
  const visuels: VisuelsDocument = {};
  for (const [nom, image, drapeau] of VISUELS) {
    const valeur = structure[image];
    const format = formatImageSure(valeur);
    if (structure[drapeau] === true && format && formats.includes(format)) visuels[nom] = valeur as string;
  }
  return visuels;
}

/** "Fait à Brazzaville, le 01/02/2026", with a blank for a missing city. */
export function ligneFaitA(structure: Structure, date: string): string {
  return `Fait à ${structure.villeSignature.trim() || '________'}, le ${date}`;
}

/** The signatory's title and name joined by a space, or empty text. */
export function ligneSignataire(structure: Structure): string {
  return [structure.signataireTitre, structure.signataireNom].map((partie) => String(partie ?? '').trim()).filter(Boolean).join(' ');
}

/** The signatory's function, "Le Bailleur" when none is set. */
export function fonctionSignataire(structure: Structure): string {
  return structure.signataireFonction?.trim() || FONCTION_SIGNATAIRE_PAR_DEFAUT;
}

/** The header's right-hand lines: the mentions, the reference and the date, empty ones left out. */
export function lignesMentions(mentions: string, reference: string | undefined, date: string): string[] {
  const lignes = String(mentions ?? '').split('\n');
  if (reference) lignes.push('Réf. : ' + reference);
  lignes.push('Date : ' + date);
  return lignes.filter((ligne) => ligne.trim() !== '');
}
