import { describe, expect, it } from 'vitest';
import { changerPays, STRUCTURE_PAR_DEFAUT, structureEnVigueur, type Structure } from './identite';

describe('pays et identité', () => {
  it.each([
    ['CD', 'CDF', 'République démocratique du Congo\nDevise : CDF (CDF)'],
    ['SN', 'FCFA', 'Sénégal\nDevise : FCFA (XOF)'],
    ['CM', 'FCFA', 'Cameroun\nDevise : FCFA (XAF)'],
  ])('changer pour %s remplace devise et mentions, garde la ville', (code, devise, mentions) => {
    const structure = changerPays({ ...STRUCTURE_PAR_DEFAUT, villeSignature: 'Pointe-Noire', mentionsDroite: 'à moi' }, code);
    expect(structure).toMatchObject({ paysCode: code, devise, mentionsDroite: mentions, villeSignature: 'Pointe-Noire' });
  });

  it('complète une identité stockée partielle par les valeurs par défaut', () => {
    expect(structureEnVigueur({ nomOrganisme: 'SCI Bacongo', afficherLogo: true })).toEqual({
      ...STRUCTURE_PAR_DEFAUT,
      nomOrganisme: 'SCI Bacongo',
      afficherLogo: true,
    });
    expect(structureEnVigueur(undefined)).toEqual(STRUCTURE_PAR_DEFAUT);
    expect(STRUCTURE_PAR_DEFAUT.mentionsDroite).toBe('République du Congo\nDevise : FCFA (XAF)');
  });

  it('ne garde d’un objet stocké que les champs de l’identité', () => {
    const stockee = JSON.parse('{"nomOrganisme":"SCI","__proto__":{"afficherLogo":true},"script":"<b>"}') as unknown;
    expect(structureEnVigueur(stockee)).toEqual({ ...STRUCTURE_PAR_DEFAUT, nomOrganisme: 'SCI' });
    expect(structureEnVigueur(['nomOrganisme'])).toEqual(STRUCTURE_PAR_DEFAUT);
  });
});

const PNG = 'data:image/png;base64,iVBORw0KGgo=';

// Every field set to a value of its expected shape, none equal to its default.
const VALIDE: Structure = {
  nomOrganisme: 'SCI Bacongo',
  niveaux: ['Gérance', 'Service location'],
  paysCode: 'CD',
  devise: 'CDF',
  mentionsDroite: 'Kinshasa\nDevise : CDF (CDF)',
  villeSignature: 'Kinshasa',
  signataireTitre: 'M.',
  signataireNom: 'Awa Mbemba',
  signataireFonction: 'Gérante',
  afficherLogo: true,
  apposerSignature: true,
  apposerCachet: true,
  logoDataUrl: PNG,
  signatureDataUrl: 'data:image/jpeg;base64,/9j/4AAQ',
  cachetDataUrl: 'data:image/webp;base64,UklGRg==',
};

const ENORME = 'x'.repeat(100_000);
const COMMUNS = [5, { toString: 'x' }, ['x'], null, ENORME];
const TEXTE = [...COMMUNS, true];
const IMAGE = [...COMMUNS, '', 'javascript:alert(1)', 'data:image/svg+xml;base64,PHN2Zz4=', 'data:image/png;base64,<script>', `${PNG}\n`];
const HOSTILES: Record<keyof Structure, unknown[]> = {
  nomOrganisme: TEXTE,
  niveaux: [5, { 0: 'a' }, null, 'Gérance', [5], [{}], [null], [ENORME], Array(21).fill('a')],
  paysCode: [...TEXTE, 'FR', 'cg', ''],
  devise: [...TEXTE, 'EUR', 'XAF', ''],
  mentionsDroite: TEXTE,
  villeSignature: TEXTE,
  signataireTitre: TEXTE,
  signataireNom: TEXTE,
  signataireFonction: TEXTE,
  afficherLogo: [...COMMUNS, 'true', 1],
  apposerSignature: [...COMMUNS, 'true', 1],
  apposerCachet: [...COMMUNS, 'false', 0],
  logoDataUrl: IMAGE,
  signatureDataUrl: IMAGE,
  cachetDataUrl: IMAGE,
};

describe('identité stockée relue champ par champ', () => {
  it('garde une identité entièrement valide telle quelle', () => {
    expect(structureEnVigueur(VALIDE)).toEqual(VALIDE);
  });

  it.each(
    Object.entries(HOSTILES).flatMap(([champ, valeurs]) =>
      valeurs.map((valeur) => [champ, String(JSON.stringify(valeur)).slice(0, 40), valeur] as const),
    ),
  )('%s = %s prend la valeur par défaut, les autres champs restent', (champ, _apercu, valeur) => {
    const attendue: Record<string, unknown> = { ...VALIDE, [champ]: STRUCTURE_PAR_DEFAUT[champ as keyof Structure] };
    if (attendue[champ] === undefined) delete attendue[champ];
    expect(structureEnVigueur({ ...VALIDE, [champ]: valeur })).toEqual(attendue);
  });
});
