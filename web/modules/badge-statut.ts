// The colour of a status badge, read from words in the status text.
export type CouleurBadge = 'vert' | 'orange' | 'rouge' | 'gris';

const MOTS_PAR_COULEUR: readonly (readonly [CouleurBadge, readonly string[]])[] = [
  ['vert', ['pay', 'valid', 'term', 'actif', 'service', 'confirm']],
  ['orange', ['attent', 'cours', 'bas', 'planif', 'garage', 'suivi']],
  ['rouge', ['annul', 'rejet', 'retard', 'suspend']],
  ['gris', ['archiv']],
];

/** The badge's colour class, or undefined for the default blue. */
export function couleurBadgeStatut(statut: string): CouleurBadge | undefined {
  const texte = statut.toLowerCase();
  return MOTS_PAR_COULEUR.find(([, mots]) => mots.some((mot) => texte.includes(mot)))?.[0];
}
