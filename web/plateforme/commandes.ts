// The native commands of the desktop host, with their arguments' types. The same
// table is declared on the host; both are checked against commandes-natives.json.

export const COMMANDES_NATIVES = {
  arreter_serveur_wifi: {},
  demarrer_serveur_wifi: { port: 'entier', snapshotJson: 'texte' },
  enregistrer_fichier_local: {
    contenuBase64: 'texte',
    nomFichier: 'texte',
    ouvrirApres: 'booleen',
  },
  etat_serveur_wifi: {},
  fermer_fenetre: {},
  maj_snapshot_wifi: { snapshotJson: 'texte' },
  ouvrir_url_externe: { url: 'texte' },
  revoquer_session_wifi: { token: 'texte' },
  tirer_mutations_wifi: {},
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

// The Wi-Fi documents (server state, pull result, snapshot acknowledgement) arrive
// as JSON texts that the caller parses.
export interface ResultatsCommandes {
  arreter_serveur_wifi: null;
  demarrer_serveur_wifi: string;
  enregistrer_fichier_local: string;
  etat_serveur_wifi: string;
  fermer_fenetre: null;
  maj_snapshot_wifi: string;
  ouvrir_url_externe: null;
  revoquer_session_wifi: null;
  tirer_mutations_wifi: string;
}
