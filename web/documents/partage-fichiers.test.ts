import { afterEach, describe, expect, it, vi } from 'vitest';
import { base64EnOctets, octetsEnBase64, texteEnBase64 } from './base64';
import { echapperHtml } from './echapper-html';
import { enregistrerFichier } from './enregistrer-fichier';
import { lienWhatsApp } from './whatsapp';

describe('lienWhatsApp', () => {
  it.each([
    ['+242 06-612-34-56', 'https://wa.me/242066123456?text=Bonjour'],
    ['abc', 'https://wa.me/?text=Bonjour'],
    ['', 'https://wa.me/?text=Bonjour'],
    ['+242 ', 'https://wa.me/242?text=Bonjour'],
  ])('recipient from %j', (numero, lien) => {
    expect(lienWhatsApp('Bonjour', numero)).toBe(lien);
  });

  it('encodes line breaks, accents, "&" and "?" and keeps "*"', () => {
    const lien = lienWhatsApp('*Loyer*\nréglé & payé ?');
    expect(lien).toBe('https://wa.me/?text=*Loyer*%0Ar%C3%A9gl%C3%A9%20%26%20pay%C3%A9%20%3F');
    expect(decodeURIComponent(new URL(lien).searchParams.get('text') ?? '')).toBe('*Loyer*\nréglé & payé ?');
  });
});

describe('Base64', () => {
  it('round-trips text larger than one block, accents included', () => {
    const texte = 'Loyer réglé ✓ '.repeat(5000);
    const base64 = texteEnBase64(texte);
    expect(Buffer.from(base64, 'base64').toString('utf8')).toBe(texte);
    expect(new TextDecoder().decode(base64EnOctets(base64))).toBe(texte);
  });

  it('gives the same text as Node for arbitrary bytes', () => {
    const octets = Uint8Array.from({ length: 70000 }, (_, i) => (i * 37) % 256);
    expect(octetsEnBase64(octets)).toBe(Buffer.from(octets).toString('base64'));
  });
});

describe('echapperHtml', () => {
  it.each([
    ['<b>"A&B"</b>', '&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;'],
    [undefined, ''],
    [null, ''],
    [150000, '150000'],
  ])('%j', (texte, attendu) => expect(echapperHtml(texte)).toBe(attendu));
});

describe('enregistrerFichier', () => {
  afterEach(() => {
    delete window.korvalInvoquer;
    vi.restoreAllMocks();
  });

  it('asks the host with the cleaned folder name and reports the path', async () => {
    const appels: [string, unknown][] = [];
    window.korvalInvoquer = (commande, json) => {
      appels.push([commande, JSON.parse(json)]);
      return Promise.resolve(JSON.stringify('/home/a/Documents/KORVAL Domaris Pro/a.pdf'));
    };
    const resultat = await enregistrerFichier('a.pdf', 'application/pdf', 'JVBERg==', true);
    expect(appels).toEqual([
      [
        'enregistrer_fichier_local',
        { nomFichier: 'a.pdf', contenuBase64: 'JVBERg==', ouvrirApres: true },
      ],
    ]);
    expect(resultat).toEqual({
      ok: true,
      chemin: '/home/a/Documents/KORVAL Domaris Pro/a.pdf',
      message: 'Fichier enregistré dans : /home/a/Documents/KORVAL Domaris Pro/a.pdf',
    });
  });

  it("reports the host's refusal", async () => {
    window.korvalInvoquer = () => Promise.reject(new Error('Nom de fichier invalide'));
    expect(await enregistrerFichier('a.csv', 'text/csv', 'YQ==')).toEqual({
      ok: false,
      chemin: '',
      message: "Échec d'enregistrement Windows : Nom de fichier invalide",
    });
  });

  it('downloads in a browser and reports it', async () => {
    const creer = vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:x');
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation(() => undefined);
    const clic = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => undefined);
    const resultat = await enregistrerFichier('l.csv', 'text/csv;charset=utf-8', texteEnBase64('é;1'));
    expect(resultat).toEqual({ ok: true, chemin: 'l.csv', message: 'Fichier « l.csv » téléchargé.' });
    expect(clic).toHaveBeenCalledOnce();
    const blob = creer.mock.calls[0]?.[0] as Blob;
    expect(blob.type).toBe('text/csv;charset=utf-8');
    expect(document.querySelector('a[download]')).toBeNull();
  });

  it('reports a download that cannot be made', async () => {
    const resultat = await enregistrerFichier('x.pdf', 'application/pdf', '%%%');
    expect(resultat.ok).toBe(false);
    expect(resultat.message).toMatch(/^Échec du téléchargement : /);
  });
});
