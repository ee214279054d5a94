import { describe, expect, it } from 'vitest';
import { BROUILLON_INITIAL, compteProprietaire, erreurAssistant, lireBrouillon, structureAssistant } from './assistant';
import type { Compte } from './compte';
import { controlerConnexion, identifiantInitial, statutPin } from './connexion';
import { droitsDuRole, libelleRole } from './droits';
import { hacherSecret, hexVersOctets, octetsVersHex, selAleatoire } from './hachage';
import { inactiviteEchue, retourApresArrierePlanEchu } from './session';

describe('hachage des secrets', () => {
  it('suit le vecteur PBKDF2-HMAC-SHA-256 publié, le sel décodé de son hexadécimal', async () => {
    // "salt" = 73616c74; 1 and 2 iterations, 32 bytes.
    expect(await hacherSecret('password', '73616c74', 1)).toBe('120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b');
    expect(await hacherSecret('password', '73616c74', 2)).toBe('ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43');
  });

  it('rend deux empreintes différentes pour un même PIN sous deux sels', async () => {
    const [a, b] = [selAleatoire(), selAleatoire()];
    expect(a).toMatch(/^[0-9a-f]{32}$/);
    expect(a).not.toBe(b);
    expect(await hacherSecret('123456', a, 10)).not.toBe(await hacherSecret('123456', b, 10));
  });

  it('convertit octets et hexadécimal dans les deux sens', () => {
    expect(octetsVersHex(new Uint8Array([0, 15, 16, 255]))).toBe('000f10ff');
    expect(Array.from(hexVersOctets('000f10ff'))).toEqual([0, 15, 16, 255]);
  });
});

describe('rôles', () => {
  it.each([
    ['proprietaire', 'Propriétaire', [true, true, true, true, true]],
    ['gestionnaire', 'Gestionnaire', [true, true, false, false, true]],
    ['operateur', 'Opérateur', [true, false, false, false, false]],
    ['lecteur', 'Lecteur', [false, false, false, false, false]],
    ['administrateur', 'Lecteur', [false, false, false, false, false]],
    [undefined, 'Lecteur', [false, false, false, false, false]],
    ['__proto__', 'Lecteur', [false, false, false, false, false]],
  ])('%s', (role, libelle, droits) => {
    const d = droitsDuRole(role);
    expect([d.peutEcrire, d.peutSupprimer, d.peutGererEquipe, d.peutGererParametres, d.peutVoirAudit]).toEqual(droits);
    expect(libelleRole(role)).toBe(libelle);
  });
});

describe('assistant', () => {
  it.each([
    [null, BROUILLON_INITIAL],
    ['{pas du json', BROUILLON_INITIAL],
    ['{"etape":2,"identifiant":"Awa","paysCode":7,"villeSignature":null}', { ...BROUILLON_INITIAL, etape: 2, identifiant: 'Awa' }],
    ['{"etape":"2"}', BROUILLON_INITIAL],
    ['{"etape":9}', BROUILLON_INITIAL],
  ])('lit le brouillon %j', (texte, attendu) => {
    expect(lireBrouillon(texte)).toEqual(attendu);
  });

  const IDENTIFIANT = { champ: 'identifiant', message: "L'identifiant Propriétaire est obligatoire." };
  const PIN = { champ: 'pin', message: 'Le code PIN doit comporter exactement 6 chiffres.' };
  it.each([
    ['  ', '123456', IDENTIFIANT],
    ['', '12', IDENTIFIANT],
    ['proprietaire', '12345', PIN],
    ['proprietaire', '1234567', PIN],
    ['proprietaire', '123456', null],
  ])('contrôle %j / %j', (identifiant, pin, erreur) => {
    expect(erreurAssistant(identifiant, pin)).toEqual(erreur);
  });

  it('crée l’identité depuis l’étape 1 seule, puis avec une fonction vidée', () => {
    expect(structureAssistant(BROUILLON_INITIAL)).toMatchObject({
      nomOrganisme: 'Mon Entreprise',
      villeSignature: 'Brazzaville',
      signataireFonction: 'Le Bailleur',
      devise: 'FCFA',
      mentionsDroite: 'République du Congo\nDevise : FCFA (XAF)',
      afficherLogo: false,
    });
    const rdc = structureAssistant({ ...BROUILLON_INITIAL, paysCode: 'CD', signataireFonction: '  ', nomOrganisme: ' SCI Lemba ' });
    expect(rdc).toMatchObject({ nomOrganisme: 'SCI Lemba', signataireFonction: 'Le Bailleur', devise: 'CDF' });
  });

  it('garde la casse de l’identifiant et retire l’espace final', () => {
    const compte = compteProprietaire({ ...BROUILLON_INITIAL, identifiant: 'Mireille ' }, { sel_hex: 's', pin_hash_hex: 'h' }, 'id1', 't');
    expect(compte).toMatchObject({ identifiant: 'Mireille', nom_affiche: 'Mireille', nom_complet: 'Mireille', role: 'proprietaire', actif: true });
    expect(compte).not.toHaveProperty('mot_de_passe_hash_hex');
  });
});

describe('connexion', () => {
  const compte = (identifiant: string, actif = true): Compte => ({
    id: identifiant,
    identifiant,
    nom_affiche: identifiant,
    nom_complet: identifiant,
    role: 'operateur',
    sel_hex: '',
    pin_hash_hex: '',
    actif,
    cree_le: '',
  });
  const comptes = [compte('ancien', false), compte('Mireille'), compte('ali')];

  it.each([
    ['  ', '123456', 'Sélectionnez ou saisissez votre identifiant.'],
    ['mireille', '12a456', 'Saisissez votre code PIN personnel à 6 chiffres.'],
    ['inconnu', '123456', 'Identifiant introuvable sur cet appareil.'],
    ['ANCIEN', '123456', 'Ce compte a été révoqué par le Propriétaire.'],
  ])('refuse %j / %j', (identifiant, pin, erreur) => {
    expect(controlerConnexion(comptes, identifiant, pin)).toEqual({ erreur });
  });

  it('trouve le compte sans égard à la casse', () => {
    expect(controlerConnexion(comptes, ' MIREILLE ', '123456')).toEqual({ compte: comptes[1] });
  });

  it('propose le premier compte actif', () => {
    expect(identifiantInitial(comptes)).toBe('Mireille');
    expect(identifiantInitial([compte('seul', false)])).toBe('seul');
  });

  it.each([
    ['', false, 'Saisissez vos 6 chiffres'],
    ['123', false, '3 / 6 chiffres saisis'],
    ['123456', false, 'PIN complet — prêt à déverrouiller'],
    ['123456', true, 'Vérification sécurisée…'],
  ])('statut %j', (pin, verification, texte) => {
    expect(statutPin(pin, verification)).toBe(texte);
  });
});

describe('inactivité', () => {
  it.each([
    [899999, false],
    [900000, true],
  ])('après %i ms', (ecoule, echu) => {
    expect(inactiviteEchue(1_000_000 + ecoule, 1_000_000)).toBe(echu);
  });

  it('au retour d’arrière-plan : 16 minutes verrouillent, 10 non', () => {
    expect(retourApresArrierePlanEchu(16 * 60000, 0)).toBe(true);
    expect(retourApresArrierePlanEchu(10 * 60000, 0)).toBe(false);
    expect(retourApresArrierePlanEchu(60 * 60000, null)).toBe(false);
  });
});
