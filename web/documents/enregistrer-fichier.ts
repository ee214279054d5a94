// The one way a generated file (PDF, CSV, backup, sync package, certificate) leaves
// the interface: written by the host into the user's Documents folder when the page
// runs in the desktop window, downloaded by the browser everywhere else.
import { invoke, pontNatifDisponible } from '../plateforme/pont';
import { base64EnOctets } from './base64';

export interface ResultatEnregistrement {
  ok: boolean;
  chemin: string;
  message: string;
}

const DELAI_LIBERATION_URL_MS = 1500;

const texteErreur = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));

async function enregistrerParLeHote(
  nomFichier: string,
  contenuBase64: string,
  ouvrirApres: boolean,
): Promise<ResultatEnregistrement> {
  try {
    const chemin = await invoke('enregistrer_fichier_local', {
      nomFichier,
      contenuBase64,
      ouvrirApres,
    });
    return { ok: true, chemin, message: 'Fichier enregistré dans : ' + chemin };
  } catch (erreur) {
    return { ok: false, chemin: '', message: "Échec d'enregistrement Windows : " + texteErreur(erreur) };
  }
}

function telecharger(nomFichier: string, typeMime: string, contenuBase64: string): ResultatEnregistrement {
  try {
    const octets = base64EnOctets(contenuBase64);
    const url = URL.createObjectURL(new Blob([octets as BlobPart], { type: typeMime }));
    const lien = document.createElement('a');
    lien.href = url;
    lien.download = nomFichier;
    lien.rel = 'noopener';
    lien.style.display = 'none';
    document.body.appendChild(lien);
    lien.click();
    lien.remove();
    setTimeout(() => URL.revokeObjectURL(url), DELAI_LIBERATION_URL_MS);
    return { ok: true, chemin: nomFichier, message: 'Fichier « ' + nomFichier + ' » téléchargé.' };
  } catch (erreur) {
    return { ok: false, chemin: '', message: 'Échec du téléchargement : ' + texteErreur(erreur) };
  }
}

/** Saves a file; `ouvrirApres` asks the host to open it with its default application. */
export async function enregistrerFichier(
  nomFichier: string,
  typeMime: string,
  contenuBase64: string,
  ouvrirApres = false,
): Promise<ResultatEnregistrement> {
  if (pontNatifDisponible()) return enregistrerParLeHote(nomFichier, contenuBase64, ouvrirApres);
  return telecharger(nomFichier, typeMime, contenuBase64);
}
