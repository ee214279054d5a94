// @vitest-environment node
import './base-de-test';
import { describe, expect, it } from 'vitest';
import { MODULES } from '../domaine/catalogue';
import { db } from './base';
import { effacer_exemples, generer_exemples } from './exemples';
import { enregistrer_fiche, supprimer_fiches } from './fiches';
import { lire_tombstones } from './tombstones';

const journal = async () => (await db.journal.orderBy('ordre').toArray()).map((e) => [e.action, e.cible, e.details]);

describe('exemples', () => {
  it('écrit les 15 exemples une seule fois, calculés et marqués', async () => {
    expect(await generer_exemples('proprietaire')).toBe(15);
    expect(await generer_exemples('proprietaire')).toBe(0);
    for (const module of MODULES) {
      const fiches = await db.table(module.table).toArray();
      expect(fiches.map((f) => f.id)).toEqual([1, 2, 3].map((n) => `ex-${module.id}-${n}`));
    }
    const logement = await db.table('mes_logements').get('ex-module1-3');
    expect(logement).toMatchObject({
      code_bien: 'LOG-DMX-003',
      montant_total: 840000,
      reste_a_payer: 280000,
      op_uuid: 'op-ex-module1-3',
      version_enregistrement: 1,
      est_exemple: true,
      est_formation: false,
    });
    expect(logement.cree_le).toBe(logement.modifie_le);
    expect(await journal()).toEqual([
      ['GENERATION_EXEMPLES', 'tous_modules', 'nb=15'],
      ['GENERATION_EXEMPLES', 'tous_modules', 'nb=0'],
    ]);
  });

  it('réécrit seulement un exemple manquant', async () => {
    await generer_exemples('u');
    await db.table('loyers_quittances').delete('ex-module3-2');
    expect(await generer_exemples('u')).toBe(1);
  });

  it('efface les exemples sans toucher aux fiches ni aux pierres tombales de l’utilisateur', async () => {
    await generer_exemples('u');
    await enregistrer_fiche('mes_logements', { id: 'mien', est_exemple: false }, 'u');
    await enregistrer_fiche('mes_logements', { id: 'sans-marque' }, 'u');
    await supprimer_fiches('travaux_reparations', ['ancien'], 'u');
    // An edited sample stays a sample until the form clears the flag.
    await enregistrer_fiche('mes_logements', { id: 'ex-module1-1', statut: 'Vacant — Disponible' }, 'u');
    const pierres = await lire_tombstones();

    expect(await effacer_exemples('u')).toBe(15);
    expect((await db.table('mes_logements').toArray()).map((f) => f.id).sort()).toEqual(['mien', 'sans-marque']);
    for (const module of MODULES.slice(1)) expect(await db.table(module.table).count()).toBe(0);
    expect(await lire_tombstones()).toEqual(pierres);
    expect((await journal()).at(-1)).toEqual(['EFFACEMENT_EXEMPLES', 'tous_modules', 'nb=15']);
  });
});
