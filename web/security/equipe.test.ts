import { describe, expect, it } from 'vitest';
import {
  compteCollaborateur,
  controlerCreation,
  MESSAGE_CHAMPS_CREATION,
  MESSAGE_DOUBLON,
  MESSAGE_ROLE_REFUSE,
  type SaisieCollaborateur,
} from './collaborateurs';
import { compteEssai } from './compte-essai';
import { fusionnerComptesMaj, fusionnerInvitationsMaj } from './fusion-hote';
import {
  adresseBase,
  ajouterInvitation,
  MESSAGE_EXPIREE,
  MESSAGE_UTILISEE,
  nouvelleInvitation,
  texteInvitation,
  tirerCode,
  verifierCode,
  type Invitation,
} from './invitations';

const SAISIE: SaisieCollaborateur = {
  nomComplet: 'Awa Diallo',
  identifiant: 'Ali',
  motDePasse: 'secret',
  pin: '123456',
  role: 'operateur',
  telephone: ' +242 06 000 00 00 ',
};

describe('création d’un collaborateur', () => {
  it.each<[string, Partial<SaisieCollaborateur>, string[], string | null]>([
    ['valide', {}, ['proprio'], null],
    ['nom vide', { nomComplet: '   ' }, [], MESSAGE_CHAMPS_CREATION],
    ['identifiant vide', { identifiant: ' ' }, [], MESSAGE_CHAMPS_CREATION],
    ['mot de passe de 5 caractères', { motDePasse: '12345' }, [], MESSAGE_CHAMPS_CREATION],
    ['PIN de 5 chiffres', { pin: '12345' }, [], MESSAGE_CHAMPS_CREATION],
    ['PIN avec une lettre', { pin: '12345a' }, [], MESSAGE_CHAMPS_CREATION],
    ['doublon sans égard à la casse', {}, ['ali'], MESSAGE_DOUBLON],
    ['doublon avec espaces', { identifiant: ' ALI ' }, ['Ali'], MESSAGE_DOUBLON],
    ['champs avant doublon', { pin: '1' }, ['ali'], MESSAGE_CHAMPS_CREATION],
    ['rôle du propriétaire refusé', { role: 'proprietaire' }, [], MESSAGE_ROLE_REFUSE],
  ])('%s', (_cas, changement, existants, attendu) => {
    const comptes = existants.map((identifiant) => ({ identifiant }));
    expect(controlerCreation({ ...SAISIE, ...changement }, comptes)).toBe(attendu);
  });

  it('stocke l’identifiant en minuscules, actif, premier accès à personnaliser, numéro rogné', () => {
    const secrets = { sel_hex: 'a'.repeat(32), pin_hash_hex: 'b'.repeat(64), mot_de_passe_hash_hex: 'c'.repeat(64) };
    expect(compteCollaborateur(SAISIE, secrets, 'id-1', '2026-01-01T00:00:00.000Z')).toEqual({
      id: 'id-1',
      identifiant: 'ali',
      nom_affiche: 'ali',
      nom_complet: 'Awa Diallo',
      role: 'operateur',
      ...secrets,
      actif: true,
      premier_acces: true,
      telephone_whatsapp: '+242 06 000 00 00',
      cree_le: '2026-01-01T00:00:00.000Z',
    });
  });
});

describe('codes d’invitation', () => {
  it.each<[string, number[], string[], string]>([
    ['42 donne 000042', [42], [], '000042'],
    ['modulo un million', [4294967295], [], '967295'],
    ['un code encore listé est retiré', [42, 1000042, 7], ['000042'], '000007'],
  ])('%s', (_cas, tirages, pris, attendu) => {
    const suite = [...tirages];
    expect(tirerCode(new Set(pris), () => suite.shift()!)).toBe(attendu);
  });
});

const T0 = Date.UTC(2026, 4, 10, 8, 0, 0);
const COMPTE = { id: 'c1', identifiant: 'ali', nom_complet: 'Awa Diallo' };
const invitation = (code: string, instant = T0, statut = 'active'): Invitation => ({
  ...nouvelleInvitation(COMPTE, '', 'http://127.0.0.1:4173/', code, instant),
  statut,
});

describe('liste et contrôle des invitations', () => {
  it('fabrique l’invitation : lien sans barre finale, expiration à 15 minutes', () => {
    const inv = invitation('000042');
    expect(inv.lien_local).toBe('http://127.0.0.1:4173/rejoindre-equipe?invite=000042');
    expect(inv.expire_le_ms - T0).toBe(900000);
    expect(inv.expire_le).toBe(new Date(T0 + 900000).toISOString());
    expect(inv.statut).toBe('active');
  });

  it.each([
    [{ actif: false, url_base: 'http://192.168.1.5:47820' }, 'korval://localhost'],
    [{ actif: true, url_base: '' }, 'korval://localhost'],
    [{ actif: true, url_base: 'http://192.168.1.5:47820' }, 'http://192.168.1.5:47820'],
  ])('adresse de base %j', (partage, attendu) => {
    expect(adresseBase(partage, 'korval://localhost')).toBe(attendu);
  });

  it('la 31e invitation chasse la plus ancienne', () => {
    let liste: Invitation[] = [];
    for (let n = 1; n <= 31; n++) liste = ajouterInvitation(liste, invitation(String(n).padStart(6, '0'), T0 + n));
    expect(liste).toHaveLength(30);
    expect(liste[0]!.code).toBe('000031');
    expect(liste.at(-1)!.code).toBe('000002');
  });

  it.each<[string, Invitation[], string, number, string | null]>([
    ['valide juste à 15 minutes', [invitation('123456')], '123456', T0 + 900000, null],
    ['15 min 1 s', [invitation('123456')], '123456', T0 + 901000, MESSAGE_EXPIREE],
    ['consommée ici', [invitation('123456', T0, 'consommee')], '123456', T0, MESSAGE_UTILISEE],
    ['consommée par l’hôte', [invitation('123456', T0, 'consomme')], '123456', T0, MESSAGE_UTILISEE],
    ['expirée par l’hôte', [invitation('123456', T0, 'expiree')], '123456', T0, MESSAGE_EXPIREE],
    ['format', [invitation('123456')], '12345', T0, "Saisissez le code d'invitation à 6 chiffres."],
    ['inconnu', [invitation('123456')], '654321', T0, "Aucun code d'invitation correspondant trouvé sur cet appareil maître."],
    ['espaces autour', [invitation('123456')], ' 123456 ', T0, null],
  ])('vérification : %s', (_cas, liste, saisi, instant, attendu) => {
    const resultat = verifierCode(liste, saisi, instant);
    expect('erreur' in resultat ? resultat.erreur : null).toBe(attendu);
  });

  it('un code vérifié deux fois est refusé la seconde ; deux invitations d’un compte restent utilisables', () => {
    const liste = [invitation('222222', T0 + 1), invitation('111111')];
    const premiere = verifierCode(liste, '111111', T0 + 1000);
    if ('erreur' in premiere) throw new Error(premiere.erreur);
    expect(premiere.liste.map((i) => i.statut)).toEqual(['active', 'consommee']);
    expect(verifierCode(premiere.liste, '111111', T0 + 2000)).toEqual({ erreur: MESSAGE_UTILISEE });
    expect('invitation' in verifierCode(premiere.liste, '222222', T0 + 2000)).toBe(true);
  });
});

describe('texte d’invitation', () => {
  it('compose les 18 lignes avec l’heure locale d’expiration', () => {
    const inv = invitation('004217');
    const expiration = new Date(inv.expire_le_ms);
    const heure = `${String(expiration.getHours()).padStart(2, '0')}:${String(expiration.getMinutes()).padStart(2, '0')}`;
    const lignes = texteInvitation(inv, '', 'Mireille Okemba').split('\n');
    expect(lignes).toHaveLength(18);
    expect(lignes[2]).toBe('Bonjour *Awa Diallo*,');
    expect(lignes[4]).toBe('Votre accès collaborateur à *KORVAL Domaris Pro* est prêt.');
    expect(lignes[7]).toBe("Connectez votre appareil à le réseau Wi-Fi de l'équipe. L'appareil maître doit être allumé et le partage local actif.");
    expect(lignes[10]).toBe('http://127.0.0.1:4173/rejoindre-equipe?invite=004217');
    expect(lignes[11]).toBe("Code d'invitation : *004217*");
    expect(lignes[12]).toBe(`Valable jusqu'à *${heure}*, soit 15 minutes après sa génération.`);
    expect(lignes[15]).toContain('votre identifiant *ali*, votre mot de passe');
    expect(lignes[17]).toBe('Si votre invitation a expiré, demandez-en une nouvelle à Mireille Okemba.');
    expect(texteInvitation(inv, 'Box Maison', 'X').split('\n')[7]).toMatch(/^Connectez votre appareil à Box Maison\. /);
  });
});


describe('fusion des comptes venus de l’hôte', () => {
  const nouveaux = { sel_hex: 'a'.repeat(32), pin_hash_hex: 'b'.repeat(64), mot_de_passe_hash_hex: 'c'.repeat(64) };

  it('prend les nouveaux secrets et le premier accès fait, jamais le rôle ni le statut : une suspension survit', () => {
    const locaux = [compteEssai('proprio', { role: 'proprietaire' }), compteEssai('ali', { actif: false })];
    const maj = [
      { ...compteEssai('ali'), ...nouveaux, premier_acces: false, actif: true, role: 'gestionnaire', identifiant: 'pirate' },
      { ...compteEssai('proprio'), ...nouveaux, role: 'proprietaire' },
      { ...compteEssai('inconnu'), ...nouveaux },
    ];
    expect(fusionnerComptesMaj(locaux, maj)).toEqual([{ ...compteEssai('ali', { actif: false }), ...nouveaux, premier_acces: false }]);
  });

  it.each<[string, unknown]>([
    ['pas une liste', { ali: 1 }],
    ['rien de changé', [compteEssai('ali')]],
    ['secrets incomplets', [{ id: 'ali', sel_hex: 'a'.repeat(32) }]],
    ['sel mal formé', [{ id: 'ali', ...nouveaux, sel_hex: 'zz' }]],
    ['premier accès remis à vrai', [{ id: 'ali', premier_acces: true }]],
  ])('ignore : %s', (_cas, maj) => {
    expect(fusionnerComptesMaj([compteEssai('ali')], maj)).toEqual([]);
  });
});

describe('fusion des invitations venues de l’hôte', () => {
  it('prend le statut de l’hôte pour les codes connus, garde les locales qu’il ignore, ignore les siennes', () => {
    const locales = [invitation('333333', T0 + 3), invitation('222222', T0 + 2), invitation('111111', T0 + 1, 'consommee')];
    const maj = [
      { ...invitation('222222', T0 + 2), statut: 'consomme' },
      { ...invitation('111111', T0 + 1), statut: 'active' },
      invitation('999999', T0 + 9),
    ];
    expect(fusionnerInvitationsMaj(locales, maj).map((i) => [i.code, i.statut])).toEqual([
      ['333333', 'active'],
      ['222222', 'consomme'],
      ['111111', 'consommee'],
    ]);
  });

  it('garde l’ordre du plus récent et au plus 30 entrées', () => {
    const locales = Array.from({ length: 30 }, (_, n) => invitation(String(n).padStart(6, '0'), T0 + n));
    const fusion = fusionnerInvitationsMaj(locales, 'pas une liste');
    expect(fusion[0]!.code).toBe('000029');
    expect(fusion).toHaveLength(30);
  });
});
