import { describe, expect, it } from 'vitest';
import { lignesConflit } from './lignes-conflit';

describe('lignesConflit', () => {
  const local = { id: 'q1', version_enregistrement: 3, montant_total: 150000, reste_a_payer: '', logement_locataire: 'LOG-1 — Awa', note_libre: 'a' };
  const distant = { id: 'q1', version_enregistrement: 4, montant_total: '150000', reste_a_payer: 25000, logement_locataire: 'LOG-1 — Bema' };

  it.each([
    ['montant_total', 'Total loyer dû', '150\u00a0000 FCFA', '150\u00a0000 FCFA', false],
    ['reste_a_payer', 'Arriéré / Reste dû', '—', '25\u00a0000 FCFA', true],
    ['logement_locataire', 'Logement & locataire', 'LOG-1 — Awa', 'LOG-1 — Bema', true],
    ['note_libre', 'note_libre', 'a', '—', true],
  ])('%s', (cle, libelle, texteLocal, texteDistant, differe) => {
    const ligne = lignesConflit('loyers_quittances', local, distant).find((l) => l.cle === cle);
    expect(ligne).toEqual({ cle, libelle, local: texteLocal, distant: texteDistant, differe });
  });

  it('laisse de côté les métadonnées et montre la devise de la structure', () => {
    const lignes = lignesConflit('loyers_quittances', local, distant, 'XAF');
    expect(lignes.map((l) => l.cle)).not.toContain('version_enregistrement');
    expect(lignes.find((l) => l.cle === 'montant_total')?.local).toBe('150\u00a0000 XAF');
  });
});
