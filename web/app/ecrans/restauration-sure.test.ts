// @vitest-environment node
import '../../db/base-de-test';
import { describe, expect, it, vi } from 'vitest';
import { db } from '../../db/base';
import { enregistrer_fiche } from '../../db/fiches';
import { construire_charge_sauvegarde } from '../../db/sauvegarde';
import { dechiffrerSauvegarde } from '../../db/sauvegarde-chiffree';
import { base64EnOctets } from '../../documents/base64';
import type { ResultatEnregistrement } from '../../documents/enregistrer-fichier';
import { STRUCTURE_PAR_DEFAUT } from '../../documents/identite';
import { restaurerApresCopie } from './restauration-sure';

const PHRASE = 'Poto-Poto 2026';
const LENT = 120000;
const ACTUELLE = { ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'Actuelle' };

/** A backup holding one lodging, then a rent added after it. */
async function sauvegardeDepassee() {
  await enregistrer_fiche('mes_logements', { id: 'l1', designation_bien: 'Villa' }, 'u');
  const charge = await construire_charge_sauvegarde({ ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'Sauvegardée' });
  await enregistrer_fiche('loyers_quittances', { id: 'q-apres', montant_verse: 85000 }, 'u');
  return { charge, avant: await db.table('loyers_quittances').toArray() };
}

const ids = async (table: string) => (await db.table(table).toArray()).map((f: { id: string }) => f.id);

describe('restauration après copie de sécurité', () => {
  it(
    'enregistre d’abord la copie chiffrée des données actuelles, puis remplace et dit où est la copie',
    async () => {
      const { charge, avant } = await sauvegardeDepassee();
      const copies: { nom: string; texte: string; loyers: string[] }[] = [];
      const enregistrer = vi.fn(async (nom: string, _type: string, base64: string): Promise<ResultatEnregistrement> => {
        copies.push({ nom, texte: new TextDecoder().decode(base64EnOctets(base64)), loyers: await ids('loyers_quittances') });
        return { ok: true, chemin: `/Documents/KORVAL/${nom}`, message: `Fichier enregistré dans : /Documents/KORVAL/${nom}` };
      });

      const issue = await restaurerApresCopie({ charge, phrase: PHRASE, structure: ACTUELLE, utilisateur: 'proprietaire' }, enregistrer);

      expect(copies).toHaveLength(1);
      const copie = copies[0]!;
      expect(copie.nom).toMatch(/^avant-restauration-\d{4}-\d{2}-\d{2}\.json$/);
      // Saved while today's rent was still there.
      expect(copie.loyers).toEqual(['q-apres']);
      const contenu = (await dechiffrerSauvegarde(JSON.parse(copie.texte), PHRASE)) as Record<string, unknown>;
      expect(contenu.loyers_quittances).toEqual(avant);
      expect(contenu.structure).toEqual(ACTUELLE);

      expect(issue).toEqual({
        ok: true,
        message: `Sauvegarde restaurée : 1 module(s), 1 fiche(s). Copie de sécurité des données remplacées — Fichier enregistré dans : /Documents/KORVAL/${copie.nom}`,
        structure: { ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'Sauvegardée' },
      });
      expect(await ids('loyers_quittances')).toEqual([]);
      expect(await ids('mes_logements')).toEqual(['l1']);
    },
    LENT,
  );

  it.each<[string, string, ResultatEnregistrement | null, string]>([
    [
      'l’enregistrement de la copie échoue',
      PHRASE,
      { ok: false, chemin: '', message: "Échec d'enregistrement Windows : disque plein" },
      "Restauration annulée, rien n’a été remplacé : la copie de sécurité de vos données actuelles a échoué (Échec d'enregistrement Windows : disque plein).",
    ],
    [
      'la copie ne peut pas être chiffrée',
      'court',
      null,
      'Restauration annulée, rien n’a été remplacé : la copie de sécurité de vos données actuelles a échoué (La phrase de sauvegarde doit contenir au moins 6 caractères.).',
    ],
  ])(
    'rien n’est restauré quand %s',
    async (_cas, phrase, resultat, message) => {
      const { charge } = await sauvegardeDepassee();
      const enregistrer = vi.fn(async () => resultat!);
      const issue = await restaurerApresCopie({ charge, phrase, structure: ACTUELLE, utilisateur: 'proprietaire' }, enregistrer);
      expect(issue).toEqual({ ok: false, message });
      expect(enregistrer).toHaveBeenCalledTimes(resultat ? 1 : 0);
      expect(await ids('loyers_quittances')).toEqual(['q-apres']);
      expect(await db.journal.where('action').equals('RESTAURATION_SAUVEGARDE').count()).toBe(0);
    },
    LENT,
  );
});
