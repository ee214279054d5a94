// The WhatsApp summary of one record: the organisation and the record's kind in bold,
// then one line per filled field of the catalogue (metadata never appears).
import type { DefinitionModule, Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';
import type { Structure } from './identite';
import { estMontant, formaterMontant } from '../domaine/montants';
import { ouvrirWhatsApp } from './ouvrir-whatsapp';
import { natureRecu, TITRES_RECU } from '../domaine/recu-loyer';

export const MESSAGE_RECAPITULATIF = 'WhatsApp ouvert avec le récapitulatif de la fiche.';

export function texteRecapitulatif(module: DefinitionModule, fiche: Fiche, structure: Structure): string {
  // A rent record is named for what it is: a receipt only when paid in full.
  const nature = module.id === 'module3' ? TITRES_RECU[natureRecu(fiche)] : module.objetCentral;
  const lignes = [`*${structure.nomOrganisme} — ${nature}*`];
  for (const champ of module.champs) {
    const valeur = fiche[champ.cle];
    if (texteValeur(valeur).trim() === '') continue;
    const texte = estMontant(champ.cle, champ.type) ? formaterMontant(valeur, structure.devise) : texteValeur(valeur);
    lignes.push(`- ${champ.libelle} : ${texte}`);
  }
  return lignes.join('\n');
}

/** Opens WhatsApp on the summary, for `numero` (international digits) or for a contact the user picks; returns the banner's message. */
export function recapitulatifFiche(module: DefinitionModule, fiche: Fiche, structure: Structure, numero = ''): string {
  ouvrirWhatsApp(texteRecapitulatif(module, fiche, structure), numero);
  return MESSAGE_RECAPITULATIF;
}
