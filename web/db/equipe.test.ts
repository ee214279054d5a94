// @vitest-environment node
import './base-de-test';
import { describe, expect, it } from 'vitest';
import type { Compte } from '../security/compte';
import { compteEssai } from '../security/compte-essai';
import { nouvelleInvitation, tirerCode } from '../security/invitations';
import { db } from './base';
import {
  appliquer_maj_equipe,
  basculer_collaborateur,
  creer_collaborateur,
  inviter_collaborateur,
  lire_invitations,
  MESSAGE_EQUIPE_REFUSEE,
  valider_invitation,
  type FabriqueInvitation,
} from './equipe';
import { lire_journal_recent, verifier_journal } from './journal';


const fabrique =
  (cible: Compte, suite: number[] = []): FabriqueInvitation =>
  (pris) =>
    nouvelleInvitation(cible, '', 'http://local', tirerCode(pris, suite.length ? () => suite.shift()! : undefined), Date.now());

async function avecProprietaire() {
  await db.comptes.bulkAdd([{ ...compteEssai('proprio', { role: 'proprietaire' }) }, { ...compteEssai('gest', { role: 'gestionnaire' }) }]);
}

describe('opérations d’équipe', () => {
  it('deux créations simultanées du même identifiant stockent un compte, une invitation, une entrée', async () => {
    await avecProprietaire();
    const ali = compteEssai('ali', { role: 'operateur' });
    const resultats = await Promise.allSettled([
      creer_collaborateur('proprio', ali, fabrique(ali)),
      creer_collaborateur('proprio', { ...ali, id: 'ali-2' }, fabrique(ali)),
    ]);
    expect(resultats.map((r) => r.status).sort()).toEqual(['fulfilled', 'rejected']);
    expect(await db.comptes.where('identifiant').equals('ali').count()).toBe(1);
    expect(await lire_invitations()).toHaveLength(1);
    expect((await lire_journal_recent()).map((e) => [e.utilisateur, e.action, e.cible, e.details])).toEqual([
      ['proprio', 'AJOUT_COLLABORATEUR', 'ali', 'operateur'],
    ]);
  });

  it.each<[string, () => Promise<unknown>, string]>([
    ['un gestionnaire ne crée pas', () => creer_collaborateur('gest', compteEssai('x', { role: 'lecteur' }), fabrique(compteEssai('x', { role: 'lecteur' }))), MESSAGE_EQUIPE_REFUSEE],
    ['un inconnu ne crée pas', () => creer_collaborateur('nul', compteEssai('x', { role: 'lecteur' }), fabrique(compteEssai('x', { role: 'lecteur' }))), MESSAGE_EQUIPE_REFUSEE],
    ['pas de second propriétaire', () => creer_collaborateur('proprio', compteEssai('x', { role: 'proprietaire' }), fabrique(compteEssai('x', { role: 'lecteur' }))), 'Rôle refusé'],
    ['le propriétaire ne se révoque pas', () => basculer_collaborateur('proprio', 'proprio'), 'Propriétaire'],
    ['un gestionnaire ne révoque pas', () => basculer_collaborateur('gest', 'proprio'), MESSAGE_EQUIPE_REFUSEE],
    ['un gestionnaire ne valide pas', () => valider_invitation('gest', '123456', Date.now()), MESSAGE_EQUIPE_REFUSEE],
  ])('refus : %s', async (_cas, action, message) => {
    await avecProprietaire();
    await expect(action()).rejects.toThrow(message);
    expect(await db.comptes.count()).toBe(2);
    expect(await db.journal.count()).toBe(0);
    expect((await db.comptes.get('proprio'))!.actif).toBe(true);
  });

  it('une invitation qui échoue n’écrit pas le compte', async () => {
    await avecProprietaire();
    const echec: FabriqueInvitation = () => {
      throw new Error('disque plein');
    };
    await expect(creer_collaborateur('proprio', compteEssai('ali', { role: 'operateur' }), echec)).rejects.toThrow('disque plein');
    expect(await db.comptes.get('ali')).toBeUndefined();
    expect(await db.journal.count()).toBe(0);
  });

  it('révoquer puis réactiver : compte et entrée ensemble ; un révoqué n’est plus invité', async () => {
    await avecProprietaire();
    const ali = compteEssai('ali', { role: 'lecteur' });
    await creer_collaborateur('proprio', ali, fabrique(ali, [42]));
    expect((await basculer_collaborateur('proprio', 'ali')).actif).toBe(false);
    await expect(inviter_collaborateur('proprio', 'ali', fabrique(ali))).rejects.toThrow('révoqué');
    expect((await basculer_collaborateur('proprio', 'ali')).actif).toBe(true);
    const { invitations } = await inviter_collaborateur('proprio', 'ali', fabrique(ali, [42, 43]));
    expect(invitations.map((i) => i.code)).toEqual(['000043', '000042']);
    expect((await lire_journal_recent()).map((e) => e.action)).toEqual(['REACTIVATION_COLLAB', 'REVOCATION_COLLAB', 'AJOUT_COLLABORATEUR']);
    expect(await verifier_journal()).toEqual({ intact: true, total: 3 });
  });

  it('valider un code le marque utilisé et journalise au nom de l’invité', async () => {
    await avecProprietaire();
    const ali = compteEssai('ali', { role: 'operateur' });
    await creer_collaborateur('proprio', ali, fabrique(ali, [42]));
    const resultat = await valider_invitation('proprio', '000042', Date.now());
    expect('invitation' in resultat && resultat.invitations[0]!.statut).toBe('consommee');
    expect(await valider_invitation('proprio', '000042', Date.now())).toEqual({ erreur: 'Cette invitation a déjà été utilisée.' });
    const [derniere] = await lire_journal_recent(1);
    expect([derniere!.utilisateur, derniere!.action, derniere!.cible, derniere!.details]).toEqual(['ali', 'INVITATION_VALIDEE', '000042', '15min_ok']);
  });
});

describe('mises à jour d’équipe tirées de l’hôte', () => {
  it('prend les nouveaux secrets d’un collaborateur suspendu entre-temps sans le réactiver, et le statut des codes', async () => {
    await avecProprietaire();
    const ali = compteEssai('ali', { role: 'operateur' });
    const { invitation } = await creer_collaborateur('proprio', ali, fabrique(ali));
    await basculer_collaborateur('proprio', 'ali');
    const secrets = { sel_hex: 'a'.repeat(32), pin_hash_hex: 'b'.repeat(64), mot_de_passe_hash_hex: 'c'.repeat(64) };
    const change = await appliquer_maj_equipe(
      [{ ...ali, ...secrets, actif: true, role: 'gestionnaire', premier_acces: false }, { ...compteEssai('proprio', { role: 'proprietaire' }), ...secrets }],
      [{ ...invitation, statut: 'consomme' }],
    );
    expect(change).toBe(true);
    expect(await db.comptes.get('ali')).toMatchObject({ ...secrets, actif: false, role: 'operateur', premier_acces: false });
    expect(await db.comptes.get('proprio')).toMatchObject({ sel_hex: '0'.repeat(32) });
    expect((await lire_invitations()).map((i) => i.statut)).toEqual(['consomme']);
    expect(await appliquer_maj_equipe(null, null)).toBe(false);
  });
});
