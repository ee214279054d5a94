import { describe, expect, it } from 'vitest';
import { module1 } from '../domaine/catalogue/module1-logements';
import type { DemandeDocument } from './demande-document';
import { definitionPdf } from './definition-pdf';
import { documentImpression } from './document-impression';
import { nomFichierPdf } from './exporter-pdf';
import { demandeFicheVierge } from './fiche-vierge';
import { STRUCTURE_PAR_DEFAUT, type Structure } from './identite';
import { ISSUE_EXPORT, ISSUE_IMPRESSION, messageDocument } from './messages-documents';
import { texteRecapitulatif } from './recapitulatif';
import { margeVerticale } from './tableau-pdf';

const PNG = 'data:image/png;base64,iVBORw0KGgo=';
const structure: Structure = { ...STRUCTURE_PAR_DEFAUT };

function demande(changement: Partial<DemandeDocument> = {}): DemandeDocument {
  return { titre: 'État', dateDocument: '01/02/2026', structure, entetes: ['A', 'B'], lignes: [['1', '2']], alignements: ['left', 'right'], signable: true, ...changement };
}

// The parts of the content the checks below look at.
const contenu = (d: DemandeDocument) => definitionPdf(d).content as Record<string, any>[];
const tableau = (d: DemandeDocument) => contenu(d)[4]!;
const texteSignature = (d: DemandeDocument) => JSON.stringify(contenu(d)[5] ?? null);

describe('definitionPdf', () => {
  it.each([
    ['portrait', 6, 8.2],
    ['portrait', 5, 9],
    ['portrait', 2, 9],
    ['landscape', 8, 8],
    ['landscape', 7, 8.5],
  ] as const)('a %s table of %i columns uses size %f', (orientation, n, taille) => {
    const entetes = Array.from({ length: n }, (_, i) => `C${i}`);
    expect(tableau(demande({ orientation, entetes, alignements: [] })).fontSize).toBe(taille);
  });

  it('uses the widths only when there is one per header', () => {
    expect(tableau(demande({ entetes: ['a', 'b', 'c', 'd'], largeursColonnes: ['10%', '20%', '70%'] })).table.widths).toEqual(['*', '*', '*', '*']);
    expect(tableau(demande({ largeursColonnes: ['34%', '66%'] })).table.widths).toEqual(['34%', '66%']);
  });

  it.each([
    [{ v: 'top', pad: 'compact' }, [0, 0, 0, 3]],
    [{ v: 'middle', pad: 'confort' }, [0, 4, 0, 4]],
    [{ v: 'middle', pad: 'normal' }, [0, 0, 0, 0]],
    [{ v: 'bottom' }, [0, 5, 0, 0]],
    [undefined, [0, 0, 0, 0]],
  ] as const)('places %j with margin %j', (reglage, marge) => expect(margeVerticale(reglage)).toEqual(marge));

  it('resolves a cell alignment from its setting, then the column, then left', () => {
    const d = demande({ entetes: ['A', 'B', 'C'], lignes: [['1', '2', '3']], alignements: ['center'], alignementsCellules: [[{ h: 'right' }]] });
    expect(tableau(d).table.body[1].map((cellule: { alignment: string }) => cellule.alignment)).toEqual(['right', 'left', 'left']);
  });

  it.each([
    ['neither image', {}, 'Signature et cachet', 0],
    ['only the stamp', { apposerCachet: true, cachetDataUrl: PNG }, 'Signature importée', 1],
    ['both', { apposerCachet: true, cachetDataUrl: PNG, apposerSignature: true, signatureDataUrl: PNG }, 'Signature importée', 2],
    ['a hostile stamp', { apposerCachet: true, cachetDataUrl: 'javascript:alert(1)' }, 'Signature et cachet', 0],
  ])('signature block with %s', (_cas, visuels, texte, images) => {
    const bloc = texteSignature(demande({ structure: { ...structure, ...visuels } }));
    expect(bloc).toContain(texte);
    expect(bloc.split('"image"').length - 1).toBe(images);
  });

  it('cuts long words to the width of their column, outside the table to 20 characters', () => {
    const mot = 'W'.repeat(200);
    const entetes = Array.from({ length: 9 }, (_, i) => `C${i}`);
    const d = demande({ orientation: 'landscape', entetes, alignements: [], lignes: [entetes.map(() => mot)], titre: mot });
    const cellule: string = tableau(d).table.body[1][0].text;
    expect(cellule.replaceAll('\u200b', '')).toBe(mot);
    expect(Math.max(...cellule.split('\u200b').map((piece) => piece.length))).toBeLessThan(20);
    expect(contenu(d)[3]!.text.split('\u200b')[0]).toHaveLength(20);
  });

  it.each([
    ['short values', 'Appartement F3', true],
    ['a 5,000-character value', 'x'.repeat(5000), false],
  ])('keeps rows whole on a page with %s: %s', (_cas, valeur, entieres) => {
    expect(tableau(demande({ lignes: [['Observations', valeur]], largeursColonnes: ['34%', '66%'] })).table.dontBreakRows).toBe(entieres);
  });

  it('sets page, margins, stripe and a numbered footer', () => {
    const definition = definitionPdf(demande({ orientation: 'landscape' }));
    expect(definition).toMatchObject({ pageSize: 'A4', pageOrientation: 'landscape', pageMargins: [28, 28, 28, 42] });
    expect((definition.content as any[])[0].canvas.map((r: { w: number }) => r.w)).toEqual([582, 204]);
    expect(JSON.stringify((definition.footer as (p: number, t: number) => unknown)(2, 3))).toContain('A4 Paysage · Page 2 sur 3');
    expect(texteSignature(demande({ signable: false }))).toBe('null');
  });
});

describe('documentImpression', () => {
  const hostile = { ...structure, nomOrganisme: 'A & B <Cie>', afficherLogo: true, apposerSignature: true, apposerCachet: true };

  it('prints request texts literally', () => {
    const html = documentImpression(demande({ titre: '<script>x()</script>', lignes: [['<img src=x onerror=alert(1)>', '&']], structure: hostile }));
    expect(html).not.toMatch(/<script>x|<img src=x/);
    expect(html).toContain('&lt;script&gt;x()&lt;/script&gt;');
    expect(html).toContain('A &amp; B &lt;Cie&gt;');
    expect(html).toContain('<td style="text-align:right;vertical-align:middle;padding:10px 12px">&amp;</td>');
  });

  it.each([
    ['a quote breaking out of src', 'data:image/png;base64,AA" onerror="alert(1)'],
    ['another scheme', 'javascript:alert(1)'],
    ['an SVG', 'data:image/svg+xml;base64,PHN2Zz4='],
    ['a non-Base64 body', 'data:image/png;base64,<b>'],
  ])('leaves out %s', (_cas, url) => {
    const html = documentImpression(demande({ structure: { ...hostile, logoDataUrl: url, signatureDataUrl: url, cachetDataUrl: url } }));
    expect(html).not.toContain('<img');
    expect(html).toContain('Signature et cachet');
  });

  it('draws well-formed images and the page rule of the orientation', () => {
    const html = documentImpression(demande({ orientation: 'landscape', structure: { ...hostile, logoDataUrl: PNG, cachetDataUrl: PNG } }));
    expect(html.match(/<img/g)).toHaveLength(2);
    expect(html).toContain('@page{size:A4 landscape;margin:10mm}');
    expect(html).toContain('A4 Paysage · Page 1 / 1');
  });
});

describe('blank form', () => {
  it.each([
    ['portrait', 8, 12],
    ['landscape', 11, 10],
  ] as const)('%s: %i headers and %i numbered rows', (orientation, colonnes, lignes) => {
    const d = demandeFicheVierge(module1, structure, orientation);
    expect(d.entetes).toHaveLength(colonnes);
    expect(d.entetes.slice(0, 2)).toEqual(['Repère', 'Code logement']);
    expect(d.entetes.slice(-2)).toEqual(['Reporté', 'Réf. app']);
    expect(d.lignes).toHaveLength(lignes);
    expect(d.lignes[lignes - 1]).toEqual([String(lignes), ...Array(colonnes - 3).fill(''), '[ ]', '']);
    expect(d.signable).toBe(false);
  });
});

describe('messages and names', () => {
  it.each([
    [{ ok: true, message: 'Fichier enregistré dans : /x.pdf' }, 'Fichier enregistré dans : /x.pdf (Portrait (A4 vertical))'],
    [{ ok: true }, 'Export PDF terminé (Portrait (A4 vertical)).'],
    [{ ok: false }, "Échec de l'export PDF."],
    [null, "Échec de l'export PDF."],
    [
      { ok: true, message: 'Fichier enregistré dans : /x.pdf', caracteresRemplaces: 2 },
      'Fichier enregistré dans : /x.pdf (Portrait (A4 vertical)) — certains caractères absents de la police ont été remplacés par □.',
    ],
    [{ ok: true, caracteresRemplaces: 1 }, 'Export PDF terminé (Portrait (A4 vertical)) — certains caractères absents de la police ont été remplacés par □.'],
    [{ ok: true, message: 'Fichier enregistré dans : /x.pdf', caracteresRemplaces: 0 }, 'Fichier enregistré dans : /x.pdf (Portrait (A4 vertical))'],
    [{ ok: false, message: 'Échec du téléchargement : plein', caracteresRemplaces: 3 }, 'Échec du téléchargement : plein (Portrait (A4 vertical))'],
  ])('export %j', (resultat, message) => expect(messageDocument(resultat, 'portrait', ISSUE_EXPORT)).toBe(message));

  it('print without a message', () => expect(messageDocument({ ok: true }, 'landscape', ISSUE_IMPRESSION)).toBe('Impression prête (Paysage (A4 horizontal)).'));

  it.each([
    ['a.pdf', 'a.pdf'],
    ['a', 'a.pdf'],
  ])('%s is saved as %s', (nom, attendu) => expect(nomFichierPdf(nom)).toBe(attendu));
});

describe('texteRecapitulatif', () => {
  it('leaves empty fields out and groups amounts', () => {
    const texte = texteRecapitulatif(module1, { id: 'x', code_bien: 'MES-1', observations: ' ', prix_unitaire: 150000, version_enregistrement: 3 }, structure);
    expect(texte).toBe('*Mon Entreprise — Logement*\n- Code logement : MES-1\n- Loyer mensuel : 150\u00a0000 FCFA');
  });
});
