// @vitest-environment node
import './base-de-test';
import { expect, it } from 'vitest';
import { lire_journal_recent, verifier_journal } from './journal';
import { lire_relances, noter_relance } from './relances';

it('keeps the latest reminder of each lease and journals every one', async () => {
  expect(await lire_relances()).toEqual({});
  await noter_relance('proprietaire', 'BAIL-B', '2026-12-01', 'WhatsApp 242066123456');
  await noter_relance('proprietaire', 'BAIL-A', '2026-12-02', 'WhatsApp 242066000000');
  await noter_relance('proprietaire', 'BAIL-B', '2026-12-14', 'WhatsApp 242066123456');
  expect(await lire_relances()).toEqual({ 'BAIL-A': '2026-12-02', 'BAIL-B': '2026-12-14' });
  const [derniere] = await lire_journal_recent(1);
  expect(derniere).toMatchObject({ action: 'relance', cible: 'BAIL-B', utilisateur: 'proprietaire' });
  expect((await verifier_journal()).intact).toBe(true);
});
