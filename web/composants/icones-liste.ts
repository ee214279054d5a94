// The interface's icons, by our own names; the build publishes each as
// icones/<name>.svg from the lucide-static package.

/** Our icon name → the package's icon name. */
export const ICONES: Readonly<Record<string, string>> = {
  accueil: 'house',
  aide: 'circle-help',
  ajouter: 'plus',
  apercu: 'eye',
  'bouton-plus': 'square-plus',
  cadenas: 'lock',
  calendrier: 'calendar-days',
  'chevron-gauche': 'chevron-left',
  client: 'user',
  'code-qr': 'qr-code',
  copier: 'copy',
  corbeille: 'trash-2',
  crayon: 'pencil',
  document: 'file-text',
  equipe: 'users',
  exporter: 'download',
  fermer: 'x',
  formation: 'graduation-cap',
  importer: 'upload',
  imprimer: 'printer',
  info: 'info',
  journal: 'scroll-text',
  menu: 'menu',
  'mode-clair': 'sun',
  'mode-sombre': 'moon',
  paiement: 'wallet',
  parametres: 'settings',
  partage: 'share-2',
};
