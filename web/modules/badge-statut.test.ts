import { describe, expect, it } from 'vitest';
import { couleurBadgeStatut } from './badge-statut';
import { MODULES } from '../domaine/catalogue';
import { champStatutModule } from '../domaine/liste';

const COULEURS: Record<string, string> = {
  'Bail actif': 'vert',
  'Payé — Quittance émise': 'vert',
  'Terminé & soldé': 'vert',
  'Devis validé': 'vert',
  'Préavis en cours': 'orange',
  'En cours': 'orange',
  'À planifier': 'orange',
  'En retard / Arriéré': 'rouge',
  Annulé: 'rouge',
  'En retard': 'rouge',
  Archivé: 'gris',
};

describe('couleur des badges de statut', () => {
  const statuts = MODULES.flatMap((module) => champStatutModule(module)?.options ?? []);
  it.each(statuts)('%s', (statut) => {
    expect(couleurBadgeStatut(statut)).toBe(COULEURS[statut]);
  });

  it.each([
    ['EN ATTENTE', 'orange'],
    ['Service confirmé, paiement en retard', 'vert'],
    ['Suspendu', 'rouge'],
    ['', undefined],
  ])('%j : %s', (statut, couleur) => {
    expect(couleurBadgeStatut(statut)).toBe(couleur);
  });
});
