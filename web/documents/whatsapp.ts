import { NUMERO_ASSISTANCE } from '../domaine/produit';

const HOTE_CLIC_POUR_DISCUTER = 'https://wa.me/';

/**
 * WhatsApp's click-to-chat link: the recipient's digits as the path (the support
 * number when the given number holds no digit) and the message as `text`.
 */
export function lienWhatsApp(texte: string, numero: string = NUMERO_ASSISTANCE): string {
  const chiffres = String(numero ?? '').replace(/\D/g, '');
  const destinataire = chiffres || NUMERO_ASSISTANCE;
  return HOTE_CLIC_POUR_DISCUTER + destinataire + '?text=' + encodeURIComponent(texte);
}
