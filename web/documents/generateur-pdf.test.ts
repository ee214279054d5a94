import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { definitionPdf } from './definition-pdf';
import { chargerGenerateurPdf, fichiersPolices, genererPdf, genererPdfBase64 } from './generateur-pdf';
import { STRUCTURE_PAR_DEFAUT } from './identite';

const fichiers = { 'Roboto-Regular.ttf': 'AAA=' };

describe('fichiersPolices', () => {
  it.each([
    ['the file map itself', fichiers],
    ['the file map behind default', { default: fichiers }],
    ['pdfMake.vfs', { pdfMake: { vfs: fichiers } }],
    ['pdfMake.vfs behind default', { default: { pdfMake: { vfs: fichiers } } }],
    ['a vfs member', { default: { vfs: fichiers } }],
  ])('reads %s', (_forme, module) => expect(fichiersPolices(module)).toBe(fichiers));

  it.each([[undefined], [{}], [{ default: { pdfMake: {} } }]])('rejects %j', (module) => {
    expect(() => fichiersPolices(module)).toThrow('Polices du générateur PDF introuvables.');
  });
});

describe('genererPdfBase64', () => {
  it('renders a PDF with Roboto in its four styles', async () => {
    const base64 = await genererPdfBase64({
      content: ['Loyer réglé', { text: 'gras', bold: true }, { text: 'italique', italics: true, bold: true }],
      defaultStyle: { font: 'Roboto' },
    });
    const pdf = Buffer.from(base64, 'base64').toString('latin1');
    expect(pdf.startsWith('%PDF-')).toBe(true);
    expect(pdf).toMatch(/Roboto-Medium/);
    expect(pdf).toMatch(/Roboto-MediumItalic/);
  }, 30000);

  it('keeps the loaded generator', async () => {
    expect(await chargerGenerateurPdf()).toBe(await chargerGenerateurPdf());
  });

  it('fails on a definition the generator rejects', async () => {
    await expect(genererPdfBase64({ content: [{ image: 'pas-une-image' }] })).rejects.toBeTruthy();
  });
});

describe('genererPdf', () => {
  /** The text of a rendered PDF as pdftotext reads it back, zero-width spaces removed. */
  function lirePdf(base64: string): string {
    const chemin = join(mkdtempSync(join(tmpdir(), 'korval-pdf-')), 'fiche.pdf');
    writeFileSync(chemin, Buffer.from(base64, 'base64'));
    return execFileSync('pdftotext', [chemin, '-'], { encoding: 'utf8' }).replace(/\u200b/g, '');
  }

  it.each(['portrait', 'landscape'] as const)(
    'keeps the row of a 5,000-character value (%s) and counts the characters printed as □',
    async (orientation) => {
      const long = 'Z'.repeat(5000);
      const definition = definitionPdf({
        titre: 'Fiche — Logement',
        dateDocument: '01/02/2026',
        structure: { ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'Immo 🏡 Moungali' },
        entetes: ['Rubrique', 'Information enregistrée'],
        lignes: [['Code logement', 'MES-2026-0001'], ['Observations', long], ['Statut du bien', 'Loué 👨‍👩‍👧']],
        alignements: ['left', 'left'],
        largeursColonnes: ['34%', '66%'],
        signable: true,
        orientation,
      });
      const { base64, caracteresRemplaces } = await genererPdf(definition);
      const texte = lirePdf(base64);
      expect(caracteresRemplaces).toBe(2);
      expect(texte).toContain('Observations');
      expect(texte.match(/Z/g)?.length).toBe(long.length);
      expect(texte).toContain('Statut du bien');
      expect(texte).toContain('Fait à Brazzaville');
    },
    30000,
  );
});
