import { describe, expect, it } from 'vitest';
import type { Tombstone } from '../db/tombstones-liste';
import type { Fiche } from '../domaine/types';
import { droitsDuRole } from '../security/droits';
import { planImportPaquet, refusDroits, resumePlan, textePlan, type EtatLocal, type PlanImport } from './plan-paquet';

const T = 'mes_logements';
const MAINTENANT = '2026-06-01T12:00:00.000Z';
const locale: Fiche = {
  id: 'a',
  op_uuid: 'o1',
  version_enregistrement: 2,
  cree_le: '2026-01-01T00:00:00.000Z',
  modifie_le: '2026-03-01T00:00:00.000Z',
  est_exemple: false,
  est_formation: false,
  designation_bien: 'Villa',
};

function plan(tables: Record<string, unknown>, tombstones: unknown = [], local: Partial<EtatLocal> = {}): PlanImport {
  let n = 0;
  const contexte = { maintenant: MAINTENANT, nouvelUuid: () => `op-${++n}` };
  return planImportPaquet({ tables, tombstones }, { tables: { [T]: [locale] }, tombstones: [], ...local }, contexte);
}
const comptes = (p: PlanImport) => Object.values(resumePlan(p));
const tombstone = (deleted_at: string, autres: object = {}) => ({ table: T, id: 'a', deleted_at, deleted_by: 'awa', ...autres });

describe('records of a package', () => {
  it.each<[string, Fiche, number[]]>([
    ['unknown id: added', { id: 'b', version_enregistrement: 1 }, [1, 0, 0, 0]],
    ['higher version: replaces', { ...locale, version_enregistrement: 3, designation_bien: 'Studio' }, [0, 1, 0, 0]],
    ['same version, same fields in another order, other metadata: nothing', { designation_bien: 'Villa', ...locale, op_uuid: 'o9', cree_le: 'x', est_exemple: true }, [0, 0, 0, 0]],
    ['same version, other content: conflict', { ...locale, designation_bien: 'Duplex' }, [0, 0, 0, 1]],
    ['newer local version, same content: nothing', { ...locale, version_enregistrement: 1 }, [0, 0, 0, 0]],
    ['newer local version, other content: conflict', { ...locale, version_enregistrement: 1, designation_bien: 'Vieux' }, [0, 0, 0, 1]],
  ])('%s', (_nom, recue, attendu) => {
    expect(comptes(plan({ [T]: [recue] }))).toEqual(attendu);
  });

  const envoyee = { op_uuid: 'x', cree_le: '1999-01-01T00:00:00.000Z', modifie_le: '2099-01-01T00:00:00.000Z', est_exemple: true, est_formation: true };
  it.each<[string, Fiche, Fiche]>([
    [
      'added: real, created now, version at least 1',
      { ...envoyee, id: 'b', version_enregistrement: 0, note: { toString: 0 } },
      { id: 'b', version_enregistrement: 1, cree_le: MAINTENANT, est_exemple: false, note: '{"toString":0}' },
    ],
    ['replaced: keeps the stored creation and sample flag, takes the higher version', { ...envoyee, id: 'a', version_enregistrement: 9 }, { id: 'a', version_enregistrement: 9, cree_le: locale.cree_le!, est_exemple: false }],
  ])('metadata set here: %s', (_nom, recue, attendu) => {
    expect(plan({ [T]: [recue] }).ecritures[0]?.fiche).toEqual({ ...attendu, op_uuid: 'op-1', modifie_le: MAINTENANT, est_formation: false });
  });

  it('offers a conflict with both records, the received one carrying the metadata set here', () => {
    const distant = { ...locale, designation_bien: 'Duplex', est_exemple: true, cree_le: '1999-01-01T00:00:00.000Z' };
    expect(plan({ [T]: [distant] }).conflits).toEqual([
      { id: 'a', table: T, local: locale, distant: { ...locale, designation_bien: 'Duplex', op_uuid: 'op-1', modifie_le: MAINTENANT }, source: 'paquet' },
    ]);
  });

  it.each<[string, unknown, string]>([
    ['a table that is not a list', {}, "La table « mes_logements » n'est pas une liste de fiches."],
    ['an element that is not a record', [[1]], "L'élément n° 1 de la table « mes_logements » n'est pas une fiche."],
    ['a record without id', [{ sans: 'id' }], "La fiche n° 1 de la table « mes_logements » n'a pas d'identifiant valide"],
    ['an empty id', [{ id: '', version_enregistrement: 1 }], 'La fiche n° 1 de la table'],
    ['an id of 129 characters', [{ id: 'x'.repeat(129), version_enregistrement: 1 }], 'La fiche n° 1 de la table'],
    ['an id with a control character', [{ id: 'b', version_enregistrement: 1 }, { id: 'c\u0000', version_enregistrement: 1 }], 'La fiche n° 2 de la table'],
    ['the same id twice', [{ id: 'b', version_enregistrement: 1 }, { id: 'b', version_enregistrement: 2 }], 'La fiche « b » figure deux fois dans la table « mes_logements ».'],
    ['a version above 2^53 − 1', [{ id: 'b', version_enregistrement: 2 ** 53 }], 'La fiche « b » de la table « mes_logements » porte la version « 9007199254740992 »'],
    ['a version of 9e21', [{ id: 'b', version_enregistrement: 9e21 }], 'porte la version « 9e+21 » : un entier de 0 à 9007199254740991 est attendu.'],
    ['a negative version', [{ id: 'b', version_enregistrement: -1 }], 'porte la version « -1 »'],
    ['a fractional version', [{ id: 'b', version_enregistrement: 1.5 }], 'porte la version « 1.5 »'],
    ['a version as text', [{ id: 'b', version_enregistrement: '3' }], 'porte la version « 3 »'],
    ['no version', [{ id: 'b' }], "La fiche « b » de la table « mes_logements » n'a pas de version : un entier"],
    ['a value over 64 KiB', [{ id: 'b', version_enregistrement: 1, designation_bien: 'a'.repeat(65537) }], 'Fiche « b » de la table « mes_logements » : Valeur trop longue pour « designation_bien » : 64 Kio au plus.'],
    ['a conflicting record over 256 KiB', [{ ...locale, ...Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`n${n}`, 'a'.repeat(60000)])) }], 'Fiche « a » de la table « mes_logements » : Fiche trop volumineuse : 256 Kio au plus.'],
  ])('refuses the whole package for %s', (_nom, recues, raison) => {
    const valides = { locataires_baux: [{ id: 'ok', version_enregistrement: 1 }] };
    expect(() => plan({ ...valides, [T]: recues })).toThrow(/^Fichier de synchronisation invalide\. .* Rien n'a été importé\.$/);
    expect(() => plan({ ...valides, [T]: recues })).toThrow(raison);
  });

  it('accepts the bounds of the version range and leaves unknown tables aside', () => {
    const recues = [{ id: 'b', version_enregistrement: 0 }, { id: 'c', version_enregistrement: Number.MAX_SAFE_INTEGER }];
    expect(comptes(plan({ [T]: recues, comptes: 'pas une table de module' }))).toEqual([2, 0, 0, 0]);
  });
});

describe('tombstones of a package', () => {
  const rien = {};
  it.each<[string, unknown, Record<string, unknown>, number[]]>([
    ['deleted after the last local change: deleted', tombstone('2026-04-01T00:00:00.000Z'), rien, [0, 0, 1, 0]],
    ['deleted at the very time of the last local change: deleted', tombstone(locale.modifie_le!), rien, [0, 0, 1, 0]],
    ['changed here after the deletion: conflict, kept', tombstone('2026-02-01T00:00:00.000Z'), rien, [0, 0, 0, 1]],
    ['deleted at a lower version than the local one: conflict', tombstone('2026-04-01T00:00:00.000Z', { version_enregistrement: 1 }), rien, [0, 0, 0, 1]],
    ['deleted at the local version: deleted', tombstone('2026-04-01T00:00:00.000Z', { version_enregistrement: 2 }), rien, [0, 0, 1, 0]],
    ['with a version that is not one: ignored', tombstone('2026-04-01T00:00:00.000Z', { version_enregistrement: 1e300 }), rien, [0, 0, 0, 0]],
    ['with an unreadable time: ignored', tombstone('hier'), rien, [0, 0, 0, 0]],
    ['of another table: ignored', { ...tombstone('2026-04-01T00:00:00.000Z'), table: 'comptes' }, rien, [0, 0, 0, 0]],
    ['for a record the package also carries: ignored', tombstone('2026-04-01T00:00:00.000Z'), { [T]: [locale] }, [0, 0, 0, 0]],
  ])('%s', (_nom, recue, tables, attendu) => {
    expect(comptes(plan(tables, [recue]))).toEqual(attendu);
  });

  it('a local record without a readable change time is not deleted', () => {
    const p = plan({}, [tombstone('2026-04-01T00:00:00.000Z')], { tables: { [T]: [{ ...locale, modifie_le: 'jamais' }] } });
    expect(p.suppressionsEcartees).toEqual([{ table: T, id: 'a' }]);
  });

  it('keeps the applied tombstones and those naming no local record, not the set-aside ones', () => {
    const recues = [tombstone('2026-02-01T00:00:00.000Z'), { ...tombstone('2026-04-01T00:00:00.000Z'), id: 'z' }];
    const stockee: Tombstone = { table: T, id: 'y', deleted_at: '2026-01-01T00:00:00.000Z', deleted_by: 'u' };
    expect(plan({}, recues, { tombstones: [stockee] }).tombstones?.map((t) => t.id)).toEqual(['y', 'z']);
    expect(plan({}, []).tombstones).toBeNull();
  });

  it.each<[string, string | undefined, number[]]>([
    ['deleted here after its last change elsewhere: stays deleted', '2026-03-01T00:00:00.000Z', [0, 0, 0, 0]],
    ['changed elsewhere after its deletion here: added, its tombstone removed', '2026-05-01T00:00:00.000Z', [1, 0, 0, 0]],
    ['without a change time: stays deleted', undefined, [0, 0, 0, 0]],
  ])('a record deleted here and received again, %s', (_nom, modifie_le, attendu) => {
    const stockee: Tombstone = { table: T, id: 'b', deleted_at: '2026-04-01T00:00:00.000Z', deleted_by: 'u' };
    const p = plan({ [T]: [{ id: 'b', version_enregistrement: 3, modifie_le }] }, [], { tombstones: [stockee] });
    expect(comptes(p)).toEqual(attendu);
    expect(p.tombstones).toEqual(attendu[0] ? [] : null);
  });
});

describe('the plan as shown and who may apply it', () => {
  it('reads as counts of additions, changes, deletions and conflicts', () => {
    const p = plan({ [T]: [{ ...locale, designation_bien: 'Duplex' }, { id: 'b', version_enregistrement: 1 }] }, [{ ...tombstone('2026-04-01T00:00:00.000Z'), id: 'z' }]);
    expect(textePlan(resumePlan(p))).toBe('1 ajouts, 0 modifications, 0 suppressions, 1 conflits');
  });

  const avecSuppression = plan({}, [tombstone('2026-04-01T00:00:00.000Z')]);
  const sansSuppression = plan({ [T]: [{ id: 'b', version_enregistrement: 1 }] });
  it.each<[string, PlanImport, RegExp | null]>([
    ['proprietaire', avecSuppression, null],
    ['gestionnaire', avecSuppression, null],
    ['operateur', sansSuppression, null],
    ['operateur', avecSuppression, /^Import refusé : ce paquet supprime 1 fiche\(s\) et votre rôle ne permet pas de supprimer\./],
    ['lecteur', sansSuppression, /^Import refusé : votre rôle ne permet pas de modifier les fiches\./],
    ['inconnu', sansSuppression, /^Import refusé/],
  ])('%s', (role, p, refus) => {
    const texte = refusDroits(p, droitsDuRole(role));
    if (refus) expect(texte).toMatch(refus);
    else expect(texte).toBeNull();
  });
});
