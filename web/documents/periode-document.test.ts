import { describe, expect, it } from 'vitest';
import { module3 } from '../domaine/catalogue/module3-loyers';
import { construireDocument, type ContexteDocument } from './construire-document';
import { definitionPdf } from './definition-pdf';
import { documentImpression } from './document-impression';
import { STRUCTURE_PAR_DEFAUT } from './identite';

const contexte = (periode: string | null): ContexteDocument => ({
  module: module3,
  structure: { ...STRUCTURE_PAR_DEFAUT },
  preferences: { densiteGlobale: 'normal', colonnes: {}, cellules: {} },
  periode,
});

const PERIODE = 'Période : du 01/01/2026 au 31/12/2026';
const loyers = [{ id: 'a', code_quittance: 'LOY-1' }, { id: 'b', code_quittance: 'LOY-2' }];

describe('période des documents de liste', () => {
  it.each<[string, string | null, 'liste' | 'fiche', number, string]>([
    ['une liste restreinte', PERIODE, 'liste', 2, `État — Loyers · ${PERIODE}`],
    ['une liste d’une seule fiche', PERIODE, 'liste', 1, `État — Loyers · ${PERIODE}`],
    ['une liste sans période', null, 'liste', 2, 'État — Loyers'],
    ['une fiche de loyer : ce qu’elle est, sans la période', PERIODE, 'fiche', 1, 'Reçu de paiement partiel'],
  ])('%s', (_cas, periode, type, nombre, titre) => {
    expect(construireDocument(contexte(periode), loyers.slice(0, nombre), 'État — Loyers', 'landscape', type).titre).toBe(titre);
  });

  it('paraît dans le PDF et la page imprimée', () => {
    const demande = construireDocument(contexte(PERIODE), loyers, 'État — Loyers', 'portrait', 'liste');
    expect(JSON.stringify(definitionPdf(demande).content)).toContain(PERIODE.toUpperCase());
    expect(documentImpression(demande)).toContain(PERIODE);
  });
});
