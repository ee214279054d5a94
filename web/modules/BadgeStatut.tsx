import { couleurBadgeStatut } from './badge-statut';

export function BadgeStatut({ statut }: { statut: string }) {
  const couleur = couleurBadgeStatut(statut);
  return <span className={`korval-badge korval-statut${couleur ? ` ${couleur}` : ''}`}>{statut}</span>;
}
