// What a certificate or the diploma states: the title request made from a
// learner's result, its texts on screen and on paper, and its file name.
import { NOM_APPLICATION, VERSION_APPLICATION } from '../domaine/produit';
import { dateDuJour } from '../domaine/dates';
import type { DefinitionModule } from '../domaine/types';
import { referenceDiplome } from './notation';
import { SEUIL_REUSSITE } from './questions';
import type { ResultatFormation } from './resultat';

export interface DemandeTitre {
  typeTitre: 'certificat' | 'diplome';
  moduleNom?: string;
  note?: number;
  dateReussite: string;
  dateDelivrance: string;
  reference: string;
  apprenant: string;
}

/** The mark shown on a certificate opened without a stored one. */
const NOTE_PAR_DEFAUT = 16;

export function demandeCertificat(
  module: DefinitionModule,
  resultat: ResultatFormation | undefined,
  apprenant: string,
  maintenant: Date,
): DemandeTitre {
  const aujourdhui = dateDuJour(maintenant);
  return {
    typeTitre: 'certificat',
    moduleNom: module.nom,
    note: resultat?.note ?? NOTE_PAR_DEFAUT,
    dateReussite: resultat?.date_reussite ?? aujourdhui,
    dateDelivrance: resultat?.date_delivrance ?? aujourdhui,
    reference: resultat?.reference || `CERT-DMX-${module.id.toUpperCase()}`,
    apprenant,
  };
}

/** The diploma carries today's dates and a reference made afresh at each opening. */
export function demandeDiplome(apprenant: string, maintenant: Date): DemandeTitre {
  const aujourdhui = dateDuJour(maintenant);
  return { typeTitre: 'diplome', dateReussite: aujourdhui, dateDelivrance: aujourdhui, reference: referenceDiplome(maintenant.getTime()), apprenant };
}

export const APPLICATION_ET_VERSION = `${NOM_APPLICATION} (v${VERSION_APPLICATION})`;

export const intituleTitre = (demande: DemandeTitre) =>
  demande.typeTitre === 'certificat' ? 'CERTIFICAT OFFICIEL DE RÉUSSITE DE MODULE' : 'DIPLÔME OFFICIEL KORVAL DE FIN DE FORMATION';

export const titreDialogue = (demande: DemandeTitre) =>
  demande.typeTitre === 'certificat' ? 'Certificat de réussite KORVAL' : 'Diplôme officiel KORVAL';

export function declaration(demande: DemandeTitre): string {
  const { apprenant } = demande;
  if (demande.typeTitre === 'diplome')
    return `KORVAL certifie que ${apprenant} a complété et réussi avec succès l'ensemble des 5 modules de la formation officielle à l'utilisation de l'application métier ${APPLICATION_ET_VERSION}.`;
  return `KORVAL certifie que ${apprenant} a réussi avec succès le module « ${demande.moduleNom} » de la formation officielle à l'utilisation de ${NOM_APPLICATION}, avec la note vérifiée de ${demande.note}/20 (seuil requis : ${SEUIL_REUSSITE}/20).`;
}

/** The shorter statement of the on-screen rendering. */
export function declarationCourte(demande: DemandeTitre): string {
  const { apprenant } = demande;
  if (demande.typeTitre === 'diplome')
    return `KORVAL certifie que ${apprenant} a réussi l'intégralité des 5 modules de formation à l'utilisation de ${NOM_APPLICATION}.`;
  return `KORVAL certifie que ${apprenant} a réussi le module « ${demande.moduleNom} » de ${NOM_APPLICATION} avec la note vérifiée de ${demande.note}/20.`;
}

/** The rows of the title's table: label, value. */
export function lignesTableau(demande: DemandeTitre): readonly (readonly [string, string])[] {
  const parcours: readonly [string, string] =
    demande.typeTitre === 'certificat'
      ? ['Module validé', `${demande.moduleNom} — Note ${demande.note}/20`]
      : ['Parcours validé', 'Intégralité des 5 modules métier'];
  return [
    ['Application métier', APPLICATION_ET_VERSION],
    parcours,
    ['Date de réussite / Date de délivrance', `${demande.dateReussite} / ${demande.dateDelivrance}`],
  ];
}

export const nomFichierTitre = (demande: DemandeTitre) =>
  `${demande.typeTitre === 'certificat' ? 'Certificat' : 'Diplome'}-KORVAL-${demande.reference}.pdf`;

/** The training screen's message after a download: the save's own words, never success for a failure. */
export function messageApresTitre(resultat: { ok: boolean; message: string }): string {
  if (resultat.message) return resultat.message;
  return resultat.ok ? 'Titre PDF généré.' : "Échec de l'export PDF.";
}
