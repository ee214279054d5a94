const HOTE_CLIC_POUR_DISCUTER = 'https://wa.me/';

/**
 * WhatsApp's click-to-chat link: the recipient's digits as the path and the
 * message as `text`. Without a number the link names no recipient: WhatsApp then
 * lets the user pick the contact, and the message goes to nobody else.
 */
export function lienWhatsApp(texte: string, numero = ''): string {
  const chiffres = String(numero ?? '').replace(/\D/g, '');
  return HOTE_CLIC_POUR_DISCUTER + chiffres + '?text=' + encodeURIComponent(texte);
}
