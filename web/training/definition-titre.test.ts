import { describe, expect, it } from 'vitest';
import { moduleParId } from '../domaine/catalogue';
import { definitionTitreFormation } from './definition-titre';
import { declarationCourte, demandeCertificat, demandeDiplome, messageApresTitre, nomFichierTitre, type DemandeTitre } from './titres';

const VISUELS = { logo: 'data:image/png;base64,TE9HTw==', signature: 'data:image/png;base64,U0lH', cachet: 'data:image/png;base64,Q0FD' };
const MAINTENANT = new Date(2026, 5, 12, 9, 30, 0, 7315);
const module2 = moduleParId('module2')!;
const CERTIFICAT: DemandeTitre = {
  typeTitre: 'certificat',
  moduleNom: module2.nom,
  note: 16,
  dateReussite: '02/06/2026',
  dateDelivrance: '02/06/2026',
  reference: 'CERT-DMX-MODULE2-4821',
  apprenant: 'Awa Mensah',
};
const DIPLOME = demandeDiplome('Awa Mensah', MAINTENANT);

/** Every text of a definition node, in reading order. */
function textes(noeud: unknown): string[] {
  if (typeof noeud === 'string') return [noeud];
  if (Array.isArray(noeud)) return noeud.flatMap(textes);
  if (typeof noeud !== 'object' || noeud === null) return [];
  const n = noeud as Record<string, unknown>;
  return [n.text, n.stack, n.columns, n.content, (n.table as { body?: unknown })?.body].flatMap(textes);
}

describe('definitionTitreFormation', () => {
  it.each([
    [
      'certificat',
      CERTIFICAT,
      'CERTIFICAT OFFICIEL DE RÉUSSITE DE MODULE',
      `KORVAL certifie que Awa Mensah a réussi avec succès le module « ${module2.nom} » de la formation officielle à l'utilisation de KORVAL Domaris Pro, avec la note vérifiée de 16/20 (seuil requis : 14/20).`,
      ['Module validé', `${module2.nom} — Note 16/20`],
      'Certificat-KORVAL-CERT-DMX-MODULE2-4821.pdf',
    ],
    [
      'diplôme',
      DIPLOME,
      'DIPLÔME OFFICIEL KORVAL DE FIN DE FORMATION',
      "KORVAL certifie que Awa Mensah a complété et réussi avec succès l'ensemble des 5 modules de la formation officielle à l'utilisation de l'application métier KORVAL Domaris Pro (v1.0.1).",
      ['Parcours validé', 'Intégralité des 5 modules métier'],
      'Diplome-KORVAL-DIPL-DMX-7315.pdf',
    ],
  ])('%s : page, textes dans l’ordre, tableau et nom de fichier', (_cas, demande, titre, declaration, parcours, fichier) => {
    const definition = definitionTitreFormation(demande, VISUELS);
    expect(definition).toMatchObject({
      pageSize: 'A4',
      pageOrientation: 'portrait',
      pageMargins: [36, 32, 36, 40],
      defaultStyle: { font: 'Roboto', fontSize: 10, color: '#111318' },
      images: VISUELS,
    });
    const date = demande.dateDelivrance;
    expect(textes(definition.content)).toEqual([
      'KORVAL',
      'La gestion locative simple, sûre et hors ligne',
      'WhatsApp officiel : +242 06 600 01 47',
      `Réf. : ${demande.reference}`,
      `Réussite : ${demande.dateReussite}`,
      `Délivré le : ${date}`,
      titre,
      'Décerné à',
      'Awa Mensah',
      declaration,
      'Application métier',
      'KORVAL Domaris Pro (v1.0.1)',
      ...parcours,
      'Date de réussite / Date de délivrance',
      `${demande.dateReussite} / ${date}`,
      '',
      `Fait à Brazzaville, le ${date}`,
      'POUR KORVAL',
      'Directeur de la formation',
      '',
      '',
      'Hervé Nkounkou-Mabiala',
    ]);
    expect(textes(definition.footer(1, 1))).toEqual([
      'KORVAL — La gestion locative simple, sûre et hors ligne · +242 06 600 01 47',
      `Réf. ${demande.reference} · Page 1 / 1`,
    ]);
    expect(nomFichierTitre(demande)).toBe(fichier);
  });

  it('mesures : bandeau, double filet, tableau et bloc de signature insécable', () => {
    const [bandeau, , filet, , , , , tableau, signature] = definitionTitreFormation(CERTIFICAT, VISUELS).content;
    expect(bandeau).toEqual({
      canvas: [
        { type: 'rect', x: 0, y: 0, w: 390, h: 8, color: '#1D3F91' },
        { type: 'rect', x: 390, y: 0, w: 133, h: 8, color: '#E8A808' },
      ],
      margin: [0, 0, 0, 16],
    });
    expect(filet).toMatchObject({ canvas: [{ x2: 523, lineWidth: 1.8, lineColor: '#1D3F91' }, { y1: 3, x2: 523, lineWidth: 0.9, lineColor: '#E8A808' }], margin: [0, 0, 0, 26] });
    const { layout } = tableau as { layout: Record<string, () => unknown> };
    expect(Object.fromEntries(Object.entries(layout).map(([cle, f]) => [cle, f()]))).toEqual({
      hLineWidth: 0.75, vLineWidth: 0.75, hLineColor: '#94A3B8', vLineColor: '#94A3B8', paddingLeft: 8, paddingRight: 8, paddingTop: 6, paddingBottom: 6,
    });
    expect(tableau).toMatchObject({ margin: [24, 0, 24, 28], table: { widths: ['*', '*'] } });
    expect(signature).toMatchObject({ unbreakable: true, columns: [{ width: '*' }, { width: 270, alignment: 'center' }] });
  });
});

describe('demandes de titre', () => {
  it.each([
    ['sans résultat : 16, dates du jour, référence du module', undefined, { note: 16, dateReussite: '12/06/2026', dateDelivrance: '12/06/2026', reference: 'CERT-DMX-MODULE2' }],
    [
      'avec le résultat stocké',
      { id: 'A::module2', apprenant_id: 'A', module_id: 'module2' as const, etat: 'reussi' as const, note: 20, date_reussite: '01/02/2026', date_delivrance: '01/02/2026', reference: 'CERT-DMX-MODULE2-0001' },
      { note: 20, dateReussite: '01/02/2026', dateDelivrance: '01/02/2026', reference: 'CERT-DMX-MODULE2-0001' },
    ],
  ])('certificat %s', (_cas, resultat, attendu) => {
    expect(demandeCertificat(module2, resultat, 'A', MAINTENANT)).toEqual({ typeTitre: 'certificat', moduleNom: module2.nom, apprenant: 'A', ...attendu });
  });

  it('diplôme : dates du jour, nouvelle référence à chaque ouverture', () => {
    expect(DIPLOME).toEqual({ typeTitre: 'diplome', dateReussite: '12/06/2026', dateDelivrance: '12/06/2026', reference: 'DIPL-DMX-7315', apprenant: 'Awa Mensah' });
    expect(demandeDiplome('Awa Mensah', new Date(MAINTENANT.getTime() + 1)).reference).toBe('DIPL-DMX-7316');
  });

  it.each([
    [CERTIFICAT, `KORVAL certifie que Awa Mensah a réussi le module « ${module2.nom} » de KORVAL Domaris Pro avec la note vérifiée de 16/20.`],
    [DIPLOME, "KORVAL certifie que Awa Mensah a réussi l'intégralité des 5 modules de formation à l'utilisation de KORVAL Domaris Pro."],
  ])('déclaration courte à l’écran', (demande, texte) => {
    expect(declarationCourte(demande)).toBe(texte);
  });
});

describe('messageApresTitre', () => {
  it.each([
    [{ ok: true, message: 'Fichier enregistré dans : /x.pdf' }, 'Fichier enregistré dans : /x.pdf'],
    [{ ok: true, message: '' }, 'Titre PDF généré.'],
    [{ ok: false, message: "Échec d'enregistrement Windows : disque plein" }, "Échec d'enregistrement Windows : disque plein"],
    [{ ok: false, message: '' }, "Échec de l'export PDF."],
  ])('%o → %s', (resultat, message) => {
    expect(messageApresTitre(resultat)).toBe(message);
  });
});
