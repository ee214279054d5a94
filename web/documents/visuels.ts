// Logo, signature and stamp images, kept in the identity as data URLs.
import type { Structure } from './identite';

export type VisuelIdentite =
  | { image: 'logoDataUrl'; drapeau: 'afficherLogo' }
  | { image: 'signatureDataUrl'; drapeau: 'apposerSignature' }
  | { image: 'cachetDataUrl'; drapeau: 'apposerCachet' };

export const MESSAGE_VISUEL_IMPORTE = 'Visuel importé et activé pour vos documents A4.';
export const MESSAGE_VISUEL_ILLISIBLE = 'Impossible de charger ce fichier image.';

/** The file's content as a data URL; rejects when it cannot be read. */
export function lireFichierDataUrl(fichier: Blob): Promise<string> {
  return new Promise((resoudre, rejeter) => {
    const lecteur = new FileReader();
    lecteur.onload = () => (typeof lecteur.result === 'string' ? resoudre(lecteur.result) : rejeter(new Error('lecture')));
    lecteur.onerror = () => rejeter(lecteur.error ?? new Error('lecture'));
    lecteur.readAsDataURL(fichier);
  });
}

/** The identity with the image set and its flag switched on. */
export function avecVisuel(structure: Structure, visuel: VisuelIdentite, dataUrl: string): Structure {
  return { ...structure, [visuel.image]: dataUrl, [visuel.drapeau]: true };
}
