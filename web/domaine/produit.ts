export const NOM_APPLICATION = 'KORVAL Domaris Pro';
export const VERSION_APPLICATION = '1.0.1';

// The publisher's details, shown by the help and About screens and printed on certificates:
// one constant each, shared by every caller.
export const EDITEUR_NOM = 'KORVAL Logiciels';
export const EDITEUR_SLOGAN = 'La gestion locative simple, sûre et hors ligne';
/** The support WhatsApp number as people read it (shown, never sent records). */
export const NUMERO_ASSISTANCE_AFFICHE = '+242 06 600 01 47';
export const PORTAIL_EDITEUR = 'https://www.korval-logiciels.example';

/** What the application is for, as the About screen and the page's description say it. */
export const OBJET_APPLICATION =
  'Gérez hors ligne vos maisons, appartements ou studios mis en location directe sans agence : fiches logements, locataires et baux avec cautions, loyers et quittances, travaux et charges, impôts fonciers et rentabilité nette.';
/** Who signs certificates and diplomas in the publisher's name. */
export const EDITEUR_SIGNATAIRE_TITRE = 'Directeur de la formation';
export const EDITEUR_SIGNATAIRE_NOM = 'Hervé Nkounkou-Mabiala';
