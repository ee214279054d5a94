import '../db/base-de-test';
import { describe, expect, it, vi } from 'vitest';
import { enregistrer_fiche } from '../db/fiches';
import type { EntreeFile, ResultatEnvoi } from '../wifi/collaborateur/types';
import { MESSAGE_CODE_PRIS } from '../domaine/codes';
import { ecritureFiches } from './ecriture-fiches';
import { MESSAGE_FICHE_VOLUMINEUSE } from '../domaine/limites-fiche';

const T = 'loyers_quittances';

describe('un enregistrement refusé pour ce que la fiche contient', () => {
  it.each([
    ['code déjà pris', { code_quittance: 'LOY-2026-0001' }, MESSAGE_CODE_PRIS],
    ['fiche trop volumineuse', { code_quittance: 'LOY-2026-0002', ...Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`note${n}`, 'a'.repeat(60000)])) }, MESSAGE_FICHE_VOLUMINEUSE],
  ])('donne sa raison sur cet appareil : %s', async (_cas, fiche, message) => {
    await enregistrer_fiche(T, { id: 'a', code_quittance: 'LOY-2026-0001' }, 'u');
    expect(await ecritureFiches(T, 'u', false).enregistrer(fiche, undefined)).toEqual({ ok: false, message });
  });
});

describe('chez un collaborateur', () => {
  const acces = (reponse: ResultatEnvoi) => {
    const envoyer = vi.fn(async (_entree: EntreeFile) => reponse);
    return { envoyer, ecriture: ecritureFiches(T, 'awa', false, { tables: { [T]: [{ id: 'a', code_quittance: 'LOY-2026-0001' }] }, envoyer }) };
  };

  it('refuse un code que les données reçues donnent à une autre fiche, sans rien envoyer', async () => {
    const { envoyer, ecriture } = acces({ ok: true, message: '' });
    expect(await ecriture.enregistrer({ code_quittance: 'LOY-2026-0001' }, undefined)).toEqual({ ok: false, message: MESSAGE_CODE_PRIS });
    expect(envoyer).not.toHaveBeenCalled();
  });

  it('rend le message de la file hors ligne', async () => {
    const { ecriture } = acces({ ok: true, horsLigne: true, message: 'Hors ligne : opération mise en brouillon local.' });
    expect(await ecriture.enregistrer({ code_quittance: 'LOY-2026-0002' }, undefined)).toMatchObject({
      ok: true,
      horsLigne: true,
      message: 'Hors ligne : opération mise en brouillon local.',
    });
  });
});
