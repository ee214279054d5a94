// @vitest-environment node
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it, vi } from 'vitest';
import { moduleParId } from '../domaine/catalogue';
import { analyserCsv, ErreurCsv, MESSAGE_CSV_TROP_LONG } from './csv-analyse';
import { celluleCsv, nomFichierCsv, texteCsv } from './csv-ecriture';
import {
  lirePlanCsv,
  MESSAGE_CSV_ILLISIBLE,
  MESSAGE_CSV_TROP_VOLUMINEUX,
  MESSAGE_CSV_VIDE,
  OCTETS_MAX_CSV,
} from './csv-fichier';
import { lireCsv, nombreCsv } from './csv-lecture';
import type { DefinitionModule } from '../domaine/types';

const module1 = moduleParId('module1') as DefinitionModule;
const module2 = moduleParId('module2') as DefinitionModule;

/** The values each data line gives, or null for a file without data. */
const valeursLues = (module: DefinitionModule, texte: string) => lireCsv(module, texte)?.map((ligne) => ligne.valeurs) ?? null;

describe('écriture CSV', () => {
  it.each([
    ['texte simple', 'Appartement F3', 'Appartement F3'],
    ['virgules sans point-virgule', 'eau, électricité', 'eau, électricité'],
    ['point-virgule', 'a;b', '"a;b"'],
    ['guillemets doublés', 'dit "Le Grand"', '"dit ""Le Grand"""'],
    ['saut de ligne', 'l1\nl2', '"l1\nl2"'],
    ['retour chariot', 'l1\rl2', '"l1\rl2"'],
    ['formule', '=1+2', "'=1+2"],
    ['téléphone', '+242 06 612 34 56', "'+242 06 612 34 56"],
    ['apostrophe déjà là', "'=x", "''=x"],
    ['formule à encadrer', '=A;B', `"'=A;B"`],
    ['arobase', '@SOMME(A1)', "'@SOMME(A1)"],
    ['tabulation', '\tx', "'\tx"],
    ['égal pleine chasse', '\uFF1D1+2', "'\uFF1D1+2"],
    ['plus pleine chasse', '\uFF0B242', "'\uFF0B242"],
    ['moins pleine chasse', '\uFF0D5', "'\uFF0D5"],
    ['arobase pleine chasse', "'\uFF20x", "''\uFF20x"],
    ['espace en tête gardé', ' a', ' a'],
    ['tiret texte', '-7500', "'-7500"],
    ['nombre entier', 150000, '150000'],
    ['nombre négatif', -7500, '-7500'],
    ['décimal', 1.5, '1.5'],
    ['absent', undefined, ''],
    ['nul', null, ''],
    ['texte vide', '', ''],
  ])('%s', (_cas, valeur, attendu) => {
    expect(celluleCsv(valeur)).toBe(attendu);
  });

  it('écrit le BOM, les libellés dans l’ordre du catalogue, CR LF sans fin de ligne finale', () => {
    const texte = texteCsv(module1, [{ code_bien: 'LOG-1', prix_unitaire: 150000, id: 'x', cree_le: 'y' }]);
    expect(texte.startsWith('\uFEFFCode logement;Mise en location;')).toBe(true);
    const [entete = '', ligne, ...reste] = texte.slice(1).split('\r\n');
    expect(reste).toEqual([]);
    expect(entete.split(';')).toEqual(module1.champs.map((champ) => champ.libelle));
    expect(entete.endsWith(';Compteurs eau/électricité, équipements inclus, clôture, cour et notes propriétaire')).toBe(true);
    expect(ligne).toBe(module1.champs.map((champ) => ({ code_bien: 'LOG-1', prix_unitaire: '150000' })[champ.cle] ?? '').join(';'));
    expect(texte.endsWith('\r\n')).toBe(false);
  });

  it('écrit la période d’une liste restreinte sur sa propre ligne, avant l’en-tête', () => {
    const texte = texteCsv(module1, [{ code_bien: 'LOG-1' }], 'Période : du 01/01/2026 au 31/12/2026');
    const [periode, entete] = texte.split('\r\n');
    expect(periode).toBe('\uFEFFPériode : du 01/01/2026 au 31/12/2026');
    expect(entete).toBe(module1.champs.map((champ) => champ.libelle).join(';'));
  });

  it('nomme le fichier du module et du jour', () => {
    expect(nomFichierCsv(module1, new Date(2026, 10, 5))).toBe('module1-05-11-2026.csv');
  });
});

const cellules = (texte: string) => analyserCsv(texte).map((enregistrement) => enregistrement.cellules);

describe('analyse CSV', () => {
  it.each([
    ['BOM et CR LF', '\uFEFFa;b\r\nc;d', [['a', 'b'], ['c', 'd']]],
    ['LF seul', 'a;b\nc;d\n', [['a', 'b'], ['c', 'd']]],
    ['enregistrements blancs', 'a\n\n  \r\nb', [['a'], ['b']]],
    ['saut de ligne entre guillemets', 'a;"x\r\ny"\nb', [['a', 'x\r\ny'], ['b']]],
    ['a; donne deux cellules', 'a;', [['a', '']]],
    ['virgule sans point-virgule dans l’en-tête', 'a,b\nc;d,e', [['a', 'b'], ['c;d', 'e']]],
    ['guillemets doublés', '"dit ""x""";y', [['dit "x"', 'y']]],
    ['espaces gardés', '  a ; b  ', [['  a ', ' b  ']]],
    ['espace insécable et saut de ligne en tête', '\u00a0a;"\n=1"', [['\u00a0a', '\n=1']]],
    ['retour chariot seul dans une cellule', 'a\rb;c', [['a\rb', 'c']]],
  ])('découpe : %s', (_cas, texte, attendu) => {
    expect(cellules(texte)).toEqual(attendu);
  });

  it('numérote chaque enregistrement à sa ligne dans le fichier', () => {
    expect(analyserCsv('a;b\n"x\ny";z\n\nc;d').map((e) => e.ligne)).toEqual([1, 2, 5]);
  });

  it.each([
    ['guillemet au milieu d’une cellule', 'a;b\nc"d;e\nf;g', 'Ligne 2 : guillemet inattendu dans une cellule non entre guillemets.'],
    ['guillemet après une espace', 'a;b\n "x";y', 'Ligne 2 : guillemet inattendu dans une cellule non entre guillemets.'],
    ['texte après les guillemets fermants', 'a;b\n"l1\nl2" ;c', 'Ligne 3 : texte inattendu après une cellule entre guillemets.'],
    ['guillemets jamais refermés', 'a;b\nc;d\ne;"f\ng;h', 'Ligne 3 : guillemets ouverts jamais refermés.'],
  ])('refuse : %s', (_cas, texte, message) => {
    expect(() => analyserCsv(texte)).toThrow(new ErreurCsv(message));
  });

  it.each([
    ['50 000 lignes de données', 'code\n' + 'x\n'.repeat(50_000), null],
    ['les lignes blanches ne comptent pas', 'code\n' + '\n'.repeat(60_000) + 'x', null],
    ['une ligne de trop', 'code\n' + 'x\n'.repeat(50_001), MESSAGE_CSV_TROP_LONG],
    ['arrêt avant la fin du fichier', 'code\n' + 'x\n'.repeat(50_001) + 'x"y', MESSAGE_CSV_TROP_LONG],
  ])('limite de lignes : %s', (_cas, texte, message) => {
    if (message) expect(() => analyserCsv(texte)).toThrow(new ErreurCsv(message));
    else expect(() => analyserCsv(texte)).not.toThrow();
  });
});

describe('lecture CSV', () => {
  const montant = module2.champs.find((champ) => champ.cle === 'prix_unitaire')!;
  it.each([
    ['150 000', 'FCFA', 150000],
    [' 150\u00a0000 ', 'FCFA', 150000],
    ['150\u202f000', 'FCFA', 150000],
    ['1.500.000', 'FCFA', 1500000],
    ['150000,50', 'CDF', 150000.5],
    ['', 'FCFA', 0],
    ['-5000', 'FCFA', -5000],
  ])('nombre « %s » en %s', (cellule, devise, attendu) => {
    expect(nombreCsv(cellule, montant, devise, 2)).toBe(attendu);
  });

  it.each([
    ['150000,50', 'Les montants en FCFA sont des francs entiers.'],
    ['999999999999999999999', 'Montant trop grand'],
    ['abc', ''],
  ])('refuse le nombre « %s » en nommant sa ligne et sa colonne', (cellule, message) => {
    expect(() => nombreCsv(cellule, montant, 'FCFA', 7)).toThrow(ErreurCsv);
    expect(() => nombreCsv(cellule, montant, 'FCFA', 7)).toThrow(new RegExp(`^Ligne 7 : « ${montant.libelle} » — .*${message}`));
  });

  it('lit des en-têtes par clé ou par libellé, en toutes casses, garde l’id à part et ignore les inconnues', () => {
    const lignes = lireCsv(module2, 'ID,CODE_BAIL,Loyer MENSUEL,quantite,Colonne inconnue,locataire_nom\n x ,BAIL-1,"150 000",3,zz,\'=Awa\n');
    expect(lignes).toEqual([{ ligne: 2, id: 'x', valeurs: { code_bail: 'BAIL-1', prix_unitaire: 150000, quantite: 3, locataire_nom: '=Awa' } }]);
    expect(lireCsv(module2, 'code_bail\nBAIL-1')![0]!.id).toBe('');
  });

  it('garde le texte des cellules tel quel, sauf autour des dates et des nombres', () => {
    const [valeurs = {}] = valeursLues(module1, 'code_bien;date_mise_location;prix_unitaire;statut\n LOG-1 ; 01/03/2025 ; 150 000 ;Loué ')!;
    expect(valeurs).toEqual({ code_bien: ' LOG-1 ', date_mise_location: '01/03/2025', prix_unitaire: 150000, statut: 'Loué ' });
  });

  it('passe la ligne de période et garde les numéros de ligne du fichier', () => {
    const texte = '\uFEFFPériode : du 01/01/2026 au 31/12/2026\r\ncode_bien;statut\r\nA;Loué\r\nB"C;x';
    expect(() => lireCsv(module1, texte)).toThrow(new ErreurCsv('Ligne 4 : guillemet inattendu dans une cellule non entre guillemets.'));
    expect(lireCsv(module1, texte.replace('B"C', 'B'))!.map((l) => [l.ligne, l.valeurs.code_bien])).toEqual([
      [3, 'A'],
      [4, 'B'],
    ]);
  });

  it.each([['en-tête seul', 'code_bien;statut\r\n'], ['vide', ''], ['BOM seul', '\uFEFF'], ['période seule', 'Période : jusqu\'au 01/01/2026']])(
    '%s : aucune donnée',
    (_cas, texte) => {
      expect(lireCsv(module1, texte)).toBeNull();
    },
  );
});

describe('lecture du fichier choisi', () => {
  it('refuse un fichier trop volumineux sans le lire', async () => {
    const arrayBuffer = vi.fn();
    expect(await lirePlanCsv(module1, { size: OCTETS_MAX_CSV + 1, arrayBuffer }, [], 'FCFA')).toBe(MESSAGE_CSV_TROP_VOLUMINEUX);
    expect(arrayBuffer).not.toHaveBeenCalled();
  });

  it.each([
    ['pas de l’UTF-8', new Blob([new Uint8Array([0x63, 0x6f, 0x64, 0x65, 0x0a, 0xe9, 0x74, 0xe9])]), MESSAGE_CSV_ILLISIBLE],
    ['guillemet égaré', new Blob(['code_bien;statut\nA"B;x\nC;y']), 'Ligne 2 : guillemet inattendu dans une cellule non entre guillemets.'],
    ['en-tête seul', new Blob(['code_bien;statut']), MESSAGE_CSV_VIDE],
    ['code répété', new Blob(['code_bien;statut\nA;Loué\nB;Loué\nA;Vacant']), 'Le code A figure deux fois dans le fichier : lignes 2 et 4.'],
    ['centimes en FCFA', new Blob(['code_bien;montant_verse\nA;150000,50']), 'Ligne 2 : « ' + module1.champs.find((c) => c.cle === 'montant_verse')!.libelle + ' » — Les montants en FCFA sont des francs entiers.'],
  ])('%s : message en français', async (_cas, fichier, message) => {
    expect(await lirePlanCsv(module1, fichier, [], 'FCFA')).toBe(message);
  });

  it('rend le plan d’un fichier valide', async () => {
    const plan = await lirePlanCsv(module1, new Blob(['\uFEFFcode_bien;statut\r\nA;Loué\r\nB;Loué']), [{ id: 'b', code_bien: 'B', statut: 'Loué' }], 'FCFA');
    expect(plan).toMatchObject({ nouvelles: [{ code_bien: 'A', statut: 'Loué' }], differentes: [], identiques: 1 });
  });
});

// Values that stress quoting, guarding and numbers; each comes back after export then import.
const MALAISEES = {
  code_bien: '=1+2',
  type_logement: "'=x",
  designation_bien: ' Studio "Le Palmier"; n° 4 ',
  quartier_adresse: '\uFF0B242 06 612 34 56',
  surface_pieces: '@moi\nligne 2',
  quantite: -3,
  prix_unitaire: 1500000,
  montant_verse: 150000,
  statut: "-'",
  observations: "''+x",
};

describe('aller-retour', () => {
  it('un export relu redonne chaque valeur', () => {
    const [relue] = valeursLues(module1, texteCsv(module1, [MALAISEES], 'Période : du 01/01/2026 au 31/12/2026'))!;
    expect(relue).toMatchObject(MALAISEES);
  });

  it.each([
    ' en tête',
    'en fin ',
    '\n=1',
    '\r\n+1',
    '\u00a0insécable',
    '"',
    '""',
    ';',
    'a;"b"\r\nc',
    '\t',
    "'",
    "'\uFF0D5",
    '\uFF20SOMME(A1)',
  ])('%j revient inchangé', (valeur) => {
    const [relue = {}] = valeursLues(module1, texteCsv(module1, [{ designation_bien: valeur, observations: valeur }]))!;
    expect([relue.designation_bien, relue.observations]).toEqual([valeur, valeur]);
  });

  it('le module csv de Python lit les mêmes cellules', () => {
    const dossier = mkdtempSync(join(tmpdir(), 'korval-csv-'));
    const fichier = join(dossier, 'module1.csv');
    const fiche = { ...MALAISEES, date_mise_location: '01/03/2025' };
    writeFileSync(fichier, texteCsv(module1, [fiche]), 'utf8');
    const script =
      'import csv, json, sys\nwith open(sys.argv[1], encoding="utf-8-sig", newline="") as f:\n    print(json.dumps(list(csv.reader(f, delimiter=";"))))';
    const python = spawnSync('python3', ['-c', script, fichier], { encoding: 'utf8' });
    expect(python.stderr).toBe('');
    const [entete, ligne] = JSON.parse(python.stdout) as string[][];
    expect(entete).toEqual(module1.champs.map((champ) => champ.libelle));
    expect(ligne).toEqual(module1.champs.map((champ) => celluleSansGuillemets(fiche[champ.cle as keyof typeof fiche])));
  }, 60000);
});

/** What a spreadsheet reader sees in a cell: the written text without its quoting. */
function celluleSansGuillemets(valeur: unknown): string {
  const cellule = celluleCsv(valeur);
  return cellule.startsWith('"') ? cellule.slice(1, -1).replace(/""/g, '"') : cellule;
}
