// @vitest-environment node
import './base-de-test';
import { createCipheriv, createDecipheriv, pbkdf2Sync, randomBytes } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { db } from './base';
import { enregistrer_fiche } from './fiches';
import { construire_charge_sauvegarde, copie_avant_restauration, exporter_sauvegarde, preparer_restauration, verifierChargeSauvegarde } from './sauvegarde';
import { chiffrerSauvegarde, dechiffrerSauvegarde, type EnveloppeSauvegarde } from './sauvegarde-chiffree';

const PHRASE = 'Moungali 2026 !';
const LENT = 120000;

/** Opens an envelope with Node's own PBKDF2 and AES-GCM, not Web Crypto. */
function ouvrirAvecNode(enveloppe: EnveloppeSauvegarde, phrase: string): unknown {
  const cle = pbkdf2Sync(Buffer.from(phrase, 'utf8'), Buffer.from(enveloppe.sel), enveloppe.iterations, 32, 'sha256');
  const donnees = Buffer.from(enveloppe.donnees);
  const dechiffreur = createDecipheriv('aes-256-gcm', cle, Buffer.from(enveloppe.iv));
  dechiffreur.setAuthTag(donnees.subarray(donnees.length - 16));
  return JSON.parse(Buffer.concat([dechiffreur.update(donnees.subarray(0, donnees.length - 16)), dechiffreur.final()]).toString('utf8'));
}

describe('enveloppe chiffrée', () => {
  it(
    'un export s’ouvre avec node:crypto, clés dans l’ordre, indentation de deux espaces',
    async () => {
      await enregistrer_fiche('mes_logements', { code_bien: 'LOG-1', prix_unitaire: 150000 }, 'u');
      await enregistrer_fiche('travaux_reparations', { nature_travaux: 'Toiture' }, 'u', true);
      const { nomFichier, texte } = await exporter_sauvegarde({ nomOrganisme: 'Gestion Poto-Poto', logo: 'data:image/png;base64,AA' }, PHRASE);
      expect(nomFichier).toMatch(/^dmx-sauvegarde-\d{13}\.korval\.json$/);
      const enveloppe = JSON.parse(texte) as EnveloppeSauvegarde;
      const lignes = texte.split('\n');
      expect(lignes.slice(0, 5)).toEqual(['{', '  "version": 1,', '  "algorithme": "AES-256-GCM",', '  "kdf": "PBKDF2-SHA-256",', '  "iterations": 600000,']);
      expect(lignes.slice(5)).toEqual([
        expect.stringMatching(/^ {2}"sel": \[\d+(,\d+){15}\],$/),
        expect.stringMatching(/^ {2}"iv": \[\d+(,\d+){11}\],$/),
        expect.stringMatching(/^ {2}"donnees": \[\d+(,\d+)*\]$/),
        '}',
      ]);
      expect(Object.keys(enveloppe)).toEqual(['version', 'algorithme', 'kdf', 'iterations', 'sel', 'iv', 'donnees']);
      expect(enveloppe).toMatchObject({ version: 1, algorithme: 'AES-256-GCM', kdf: 'PBKDF2-SHA-256', iterations: 600000 });
      expect([enveloppe.sel.length, enveloppe.iv.length]).toEqual([16, 12]);

      const charge = ouvrirAvecNode(enveloppe, PHRASE) as Record<string, unknown>;
      expect(Object.keys(charge)).toEqual([
        'application', 'exporte_le', 'structure',
        'mes_logements', 'locataires_baux', 'loyers_quittances', 'travaux_reparations', 'revenus_impots_fonciers',
      ]);
      expect(charge.application).toBe('com.korval.domaris');
      expect(charge.structure).toEqual({ nomOrganisme: 'Gestion Poto-Poto', logo: 'data:image/png;base64,AA' });
      expect(charge.mes_logements).toEqual(await db.table('mes_logements').toArray());
      expect(charge.travaux_reparations).toMatchObject([{ nature_travaux: 'Toiture', est_formation: true }]);
    },
    LENT,
  );

  it(
    'une enveloppe faite par node:crypto sans iterations s’ouvre avec 600000',
    async () => {
      const charge = { application: 'com.korval.domaris', mes_logements: [{ id: 'a', texte: 'Réservé — n° 3' }] };
      const sel = randomBytes(16);
      const iv = randomBytes(12);
      const cle = pbkdf2Sync(Buffer.from(PHRASE), sel, 600000, 32, 'sha256');
      const chiffreur = createCipheriv('aes-256-gcm', cle, iv);
      const donnees = Buffer.concat([chiffreur.update(JSON.stringify(charge), 'utf8'), chiffreur.final(), chiffreur.getAuthTag()]);
      const enveloppe = { version: 1, sel: [...sel], iv: [...iv], donnees: [...donnees] };
      expect(await dechiffrerSauvegarde(enveloppe, PHRASE)).toEqual(charge);
      expect(await dechiffrerSauvegarde({ ...enveloppe, iterations: 0 }, PHRASE)).toEqual(charge);
    },
    LENT,
  );

  it(
    'deux exports diffèrent ; mauvaise phrase et octet changé échouent',
    async () => {
      const a = await chiffrerSauvegarde({ x: 1 }, PHRASE);
      const b = await chiffrerSauvegarde({ x: 1 }, PHRASE);
      expect(a.sel).not.toEqual(b.sel);
      expect(a.iv).not.toEqual(b.iv);
      expect(a.donnees).not.toEqual(b.donnees);
      await expect(dechiffrerSauvegarde(a, 'autre phrase')).rejects.toThrow();
      const change = { ...a, donnees: a.donnees.map((o, i) => (i === 3 ? (o + 1) % 256 : o)) };
      await expect(dechiffrerSauvegarde(change, PHRASE)).rejects.toThrow();
    },
    LENT,
  );

  it.each([
    ['phrase trop courte', { x: 1 }, '12345', 'La phrase de sauvegarde doit contenir au moins 6 caractères.'],
    ['phrase vide', { x: 1 }, '', 'La phrase de sauvegarde doit contenir au moins 6 caractères.'],
  ])('%s', async (_cas, charge, phrase, message) => {
    await expect(chiffrerSauvegarde(charge, phrase)).rejects.toThrow(message);
  });

  it.each([
    ['sel absent', { iv: [1], donnees: [1] }],
    ['octet hors plage', { sel: [256], iv: [1], donnees: [1] }],
    ['itérations démesurées', { sel: [1], iv: [1], donnees: [1], iterations: 1e12 }],
    ['pas un objet', 'texte'],
  ])('refuse une enveloppe : %s', async (_cas, enveloppe) => {
    await expect(dechiffrerSauvegarde(enveloppe, PHRASE)).rejects.toThrow();
  });
});

describe('restauration', () => {
  it.each([
    ['fiche sans id', { mes_logements: [{ id: 'a' }, { code_bien: 'x' }] }],
    ['id vide', { locataires_baux: [{ id: '' }] }],
    ['fiche qui n’est pas un objet', { loyers_quittances: [42] }],
    ['charge qui n’est pas un objet', [1, 2]],
  ])('refuse %s', (_cas, charge) => {
    expect(() => verifierChargeSauvegarde(charge)).toThrow();
  });

  it(
    'un fichier refusé est rejeté ; un fichier valable est lu avec son plan, sans rien changer',
    async () => {
      await enregistrer_fiche('mes_logements', { id: 'avant' }, 'u');
      const charge = await construire_charge_sauvegarde({ nomOrganisme: 'Sauvegardée' });
      await enregistrer_fiche('mes_logements', { id: 'apres' }, 'u');
      const chiffrer = async (c: unknown) => JSON.stringify(await chiffrerSauvegarde(c, PHRASE));

      const sansId = await chiffrer({ ...charge, locataires_baux: [{ nom: 'sans id' }] });
      await expect(preparer_restauration(sansId, PHRASE)).rejects.toThrow();
      await expect(preparer_restauration('pas du JSON', PHRASE)).rejects.toThrow();

      const { charge: lue, plan } = await preparer_restauration(await chiffrer(charge), PHRASE);
      expect(lue).toEqual(charge);
      expect(plan).toMatchObject({ exporteLe: charge.exporte_le, fichesSauvegarde: 1, fichesActuelles: 2, creeesDepuis: 1 });
      expect((await db.table('mes_logements').toArray()).map((f: { id: string }) => f.id).sort()).toEqual(['apres', 'avant']);
    },
    LENT,
  );

  it(
    'la copie d’avant restauration porte le jour local et s’ouvre avec la même phrase',
    async () => {
      await enregistrer_fiche('loyers_quittances', { id: 'q1', montant_verse: 85000 }, 'u');
      const copie = await copie_avant_restauration({ nomOrganisme: 'Actuelle' }, PHRASE, new Date(2026, 11, 12, 23, 59));
      expect(copie.nomFichier).toBe('avant-restauration-2026-12-12.json');
      const charge = ouvrirAvecNode(JSON.parse(copie.texte) as EnveloppeSauvegarde, PHRASE) as Record<string, unknown>;
      expect(charge.structure).toEqual({ nomOrganisme: 'Actuelle' });
      expect(charge.loyers_quittances).toEqual(await db.table('loyers_quittances').toArray());
    },
    LENT,
  );
});
