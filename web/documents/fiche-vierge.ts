// The blank paper form of a module: numbered rows to fill in by hand on site, a box
// to tick once a line is entered in the application and a column for its reference.
import { dateDuJour } from '../domaine/dates';
import type { DefinitionModule } from '../domaine/types';
import type { DemandeDocument, Orientation } from './demande-document';
import { exporterPdf } from './exporter-pdf';
import { geometriePage } from './geometrie-page';
import type { Structure } from './identite';
import { ISSUE_VIERGE, messageDocument, messageErreur } from './messages-documents';

export function demandeFicheVierge(module: DefinitionModule, structure: Structure, orientation: Orientation): DemandeDocument {
  const champs = module.champs.filter((champ) => champ.type !== 'calcule').slice(0, geometriePage(orientation).maxChampsVierge);
  const entetes = ['Repère', ...champs.map((champ) => champ.libelle), 'Reporté', 'Réf. app'];
  const nombreLignes = orientation === 'portrait' ? 12 : 10;
  const lignes = Array.from({ length: nombreLignes }, (_, k) => [String(k + 1), ...champs.map(() => ''), '[ ]', '']);
  return {
    titre: 'Fiche de saisie vierge — ' + module.nom,
    dateDocument: dateDuJour(),
    structure,
    entetes,
    lignes,
    alignements: entetes.map(() => 'left'),
    densiteTableau: 'normal',
    signable: false,
    orientation,
  };
}

/** Builds and saves the blank form; returns the banner's message. */
export async function genererFicheVierge(module: DefinitionModule, structure: Structure, orientation: Orientation): Promise<string> {
  try {
    const resultat = await exporterPdf(demandeFicheVierge(module, structure, orientation), `fiche-vierge-${module.id}-${orientation}.pdf`);
    return messageDocument(resultat, orientation, ISSUE_VIERGE);
  } catch (erreur) {
    return messageErreur(erreur, ISSUE_VIERGE);
  }
}
