// A collaborator account for tests: placeholder secrets, active, first access pending.
import type { Compte } from './compte';

export const compteEssai = (id: string, changement: Partial<Compte> = {}): Compte => ({
  id,
  identifiant: id,
  nom_affiche: id,
  nom_complet: `Nom ${id}`,
  role: 'operateur',
  sel_hex: '0'.repeat(32),
  pin_hash_hex: '1'.repeat(64),
  mot_de_passe_hash_hex: '2'.repeat(64),
  actif: true,
  premier_acces: true,
  cree_le: '2026-01-01T00:00:00.000Z',
  ...changement,
});
