import { describe, expect, it } from 'vitest';
import { droitsDuRole } from '../security/droits';
import { ajusterTitre, estTelephone } from './disposition';
import { ecranPermis, type Emplacement } from './ecrans';
import { pousserHistorique, retourHistorique } from './historique';
import {
  CLE_AFFICHAGE,
  CLE_AFFICHAGE_TELEPHONE,
  ecrireAffichage,
  ecrireTheme,
  lireAffichage,
  lireTheme,
} from './preferences';
import { etapeRetour } from '../composants/retour';

class StockageMemoire {
  valeurs = new Map<string, string>();
  getItem = (cle: string) => this.valeurs.get(cle) ?? null;
  setItem = (cle: string, valeur: string) => void this.valeurs.set(cle, valeur);
}

describe('historique', () => {
  const aide: Emplacement = { ecran: 'aide' };
  const accueil: Emplacement = { ecran: 'accueil' };

  it('ne garde que les 40 derniers emplacements', () => {
    let historique: Emplacement[] = [];
    let courant: Emplacement = accueil;
    for (let n = 1; n <= 41; n++) {
      const cible: Emplacement = { ecran: 'module', moduleId: n % 2 ? 'module1' : 'module2' };
      historique = pousserHistorique(historique, courant, cible);
      courant = cible;
    }
    expect(historique).toHaveLength(40);
    expect(historique[0]).toEqual({ ecran: 'module', moduleId: 'module1' });
  });

  it('n’empile pas un emplacement identique, mais distingue les modules', () => {
    expect(pousserHistorique([], aide, aide)).toEqual([]);
    expect(pousserHistorique([], { ecran: 'module', moduleId: 'module1' }, { ecran: 'module', moduleId: 'module2' })).toHaveLength(1);
  });

  it.each<[Emplacement[], Emplacement, Emplacement | null]>([
    [[], accueil, null],
    [[], aide, accueil],
    [[accueil, aide], { ecran: 'apropos' }, aide],
  ])('revenir depuis %j', (historique, courant, cible) => {
    expect(retourHistorique(historique, courant).cible).toEqual(cible);
  });
});

describe('droits de navigation', () => {
  it.each([
    ['lecteur', false, ['accueil', 'module', 'formation', 'aide', 'apropos']],
    ['gestionnaire', false, ['accueil', 'module', 'journal', 'formation', 'aide', 'apropos']],
    ['proprietaire', false, ['accueil', 'module', 'parametres', 'equipe', 'journal', 'formation', 'aide', 'apropos']],
    ['proprietaire', true, ['accueil', 'module', 'formation', 'aide', 'apropos']],
  ] as const)('%s (collaborateur : %s)', (role, collaborateur, permis) => {
    const tous = ['accueil', 'module', 'parametres', 'equipe', 'journal', 'formation', 'aide', 'apropos'] as const;
    expect(tous.filter((ecran) => ecranPermis(ecran, droitsDuRole(role), collaborateur))).toEqual(permis);
  });
});

describe('retour', () => {
  const rien = { calendrierOuvert: false, dialogueProtection: false, dialogueSauvegarde: false, conflitsEnAttente: false, tiroirOuvert: false };
  it.each([
    [{ ...rien, calendrierOuvert: true, dialogueProtection: true, tiroirOuvert: true }, 'calendrier'],
    [{ ...rien, dialogueProtection: true, tiroirOuvert: true }, 'dialogue-protection'],
    [{ ...rien, conflitsEnAttente: true, tiroirOuvert: true }, 'conflits'],
    [{ ...rien, tiroirOuvert: true }, 'tiroirs'],
    [rien, 'module-puis-historique'],
  ])('%j → %s', (etat, etape) => {
    expect(etapeRetour(etat)).toBe(etape);
  });
});

describe('préférences', () => {
  it('lit le thème du compte avant celui de l’appareil', () => {
    const stockage = new StockageMemoire();
    expect(lireTheme(stockage)).toBe('clair');
    ecrireTheme(stockage, 'sombre', 'c1');
    expect(lireTheme(stockage, 'c1')).toBe('sombre');
    stockage.setItem('korval-theme-c2', 'violet');
    stockage.setItem('korval-theme', 'Sombre');
    expect(lireTheme(stockage, 'c2')).toBe('clair');
  });

  it.each([
    ['{"hauteurChampPx":80,"espacementLibellePx":0}', false, { hauteurChampPx: 56, espacementLibellePx: 2 }],
    ['{"hauteurChampPx":"50"}', false, { hauteurChampPx: 44, espacementLibellePx: 8 }],
    ['illisible', true, { hauteurChampPx: 40, espacementLibellePx: 2 }],
    ['{"hauteurChampPx":48,"espacementLibellePx":10}', true, { hauteurChampPx: 48, espacementLibellePx: 10 }],
  ])('borne l’affichage stocké %s (téléphone : %s)', (texte, telephone, attendu) => {
    const stockage = new StockageMemoire();
    stockage.setItem(telephone ? CLE_AFFICHAGE_TELEPHONE : CLE_AFFICHAGE, texte);
    expect(lireAffichage(stockage, telephone)).toEqual(attendu);
  });

  it('écrit l’affichage borné sous la clé de la disposition et celle du compte', () => {
    const stockage = new StockageMemoire();
    ecrireAffichage(stockage, false, { hauteurChampPx: 30, espacementLibellePx: 20 }, 'c1');
    expect(stockage.getItem('korval-form-affichage-c1')).toBe('{"hauteurChampPx":40,"espacementLibellePx":16}');
    expect(lireAffichage(stockage, false, 'c1')).toEqual({ hauteurChampPx: 40, espacementLibellePx: 16 });
    expect(lireAffichage(stockage, true, 'c1')).toEqual({ hauteurChampPx: 40, espacementLibellePx: 2 });
  });
});

describe('disposition', () => {
  it.each([
    [639, 900, false, true],
    [640, 900, false, false],
    [900, 420, true, true],
    [900, 420, false, false],
    [921, 420, true, false],
  ])('%i × %i (pointeur grossier : %s) → téléphone %s', (largeur, hauteur, grossier, telephone) => {
    expect(estTelephone(largeur, hauteur, grossier)).toBe(telephone);
  });

  it('réduit la taille, puis l’espacement, puis encore la taille', () => {
    expect(ajusterTitre(() => false)).toEqual({ taillePx: 16.5, espacementEm: 0 });
    expect(ajusterTitre(({ taillePx }) => taillePx > 14)).toEqual({ taillePx: 13.7, espacementEm: 0 });
    expect(ajusterTitre(({ espacementEm }) => espacementEm > -0.02)).toEqual({ taillePx: 11.2, espacementEm: -0.02 });
    expect(ajusterTitre(() => true)).toEqual({ taillePx: 10, espacementEm: -0.04 });
  });
});
