// The native commands of the desktop host, with their arguments' types. The same
// table is declared on the host; both are checked against commandes-natives.json.

export const COMMANDES_NATIVES = {
  enregistrer_fichier_local: {
    contenuBase64: 'texte',
    dossierApp: 'texte',
    nomFichier: 'texte',
    ouvrirApres: 'booleen',
  },
  ouvrir_url_externe: { url: 'texte' },
} as const;

interface TypesArguments {
  texte: string;
  booleen: boolean;
  entier: number;
}

export type NomCommande = keyof typeof COMMANDES_NATIVES;

export type ArgumentsCommande<C extends NomCommande> = {
  -readonly [K in keyof (typeof COMMANDES_NATIVES)[C]]: TypesArguments[(typeof COMMANDES_NATIVES)[C][K] &
    keyof TypesArguments];
};

export interface ResultatsCommandes {
  enregistrer_fichier_local: string;
  ouvrir_url_externe: null;
}
