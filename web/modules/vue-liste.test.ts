import { describe, expect, it } from 'vitest';
import { moduleParId } from '../domaine/catalogue';
import type { Fiche } from '../domaine/types';
import { choixTri, enteteColonne, sauvegarderVue, sousTitreListe, triApresClic, triDuChoix, valeurChoixTri, vueAOuvrir, type Tri } from './vue-liste';

const locataires = moduleParId('module2')!;
const travaux = moduleParId('module4')!;

describe('vue sauvegardée', () => {
  it('ouvre un module jamais vu sur son tri par défaut, puis sur la vue laissée', () => {
    expect(vueAOuvrir(travaux)).toEqual({
      recherche: '',
      filtreStatut: 'TOUS',
      periode: { du: '', au: '' },
      triColonne: 'date_intervention',
      triSens: 'desc',
      scrollY: 0,
    });
    const laissee = { recherche: 'plomberie', filtreStatut: 'En cours', periode: { du: '01/01/2026', au: '' }, triColonne: 'montant_total', triSens: 'desc', scrollY: 420 } as const;
    sauvegarderVue('module4', laissee);
    expect(vueAOuvrir(travaux)).toEqual(laissee);
    expect(vueAOuvrir(locataires).triColonne).toBe('date_entree');
  });
});

describe('tri par en-tête', () => {
  it.each<[Tri, string, Tri]>([
    [{ triColonne: 'date_entree', triSens: 'desc' }, 'date_entree', { triColonne: 'date_entree', triSens: 'asc' }],
    [{ triColonne: 'date_entree', triSens: 'asc' }, 'date_entree', { triColonne: 'date_entree', triSens: 'desc' }],
    [{ triColonne: 'date_entree', triSens: 'desc' }, 'locataire_nom', { triColonne: 'locataire_nom', triSens: 'asc' }],
    [{ triColonne: '', triSens: 'desc' }, 'code_bail', { triColonne: 'code_bail', triSens: 'asc' }],
  ])('%j puis clic sur %s', (avant, colonne, apres) => {
    expect(triApresClic(avant, colonne)).toEqual(apres);
  });

  it.each<[string, Tri, string]>([
    ['date_entree', { triColonne: 'date_entree', triSens: 'asc' }, "Date d'entrée [A-Z]"],
    ['date_entree', { triColonne: 'date_entree', triSens: 'desc' }, "Date d'entrée [Z-A]"],
    ['locataire_nom', { triColonne: 'date_entree', triSens: 'asc' }, 'Nom complet du locataire'],
    ['inconnue', { triColonne: 'inconnue', triSens: 'asc' }, 'inconnue [A-Z]'],
  ])('en-tête de %s', (cle, tri, entete) => {
    expect(enteteColonne(locataires, cle, tri)).toBe(entete);
  });
});

describe('tri des cartes sur téléphone', () => {
  it('propose l’ordre des modifications puis chaque colonne dans les deux sens', () => {
    const choix = choixTri(locataires);
    expect(choix[0]).toEqual({ valeur: '', libelle: 'Dernière modification en premier' });
    expect(choix).toHaveLength(1 + 2 * locataires.colonnes.length);
    expect(choix).toContainEqual({ valeur: 'date_entree:desc', libelle: "Date d'entrée — décroissant" });
  });

  it.each<[Tri]>([
    [{ triColonne: 'date_entree', triSens: 'asc' }],
    [{ triColonne: 'date_entree', triSens: 'desc' }],
    [{ triColonne: '', triSens: 'desc' }],
  ])('%j revient tel quel de son choix', (tri) => {
    expect(triDuChoix(valeurChoixTri(tri))).toEqual(tri);
    expect(choixTri(locataires).map((c) => c.valeur)).toContain(valeurChoixTri(tri));
  });
});

describe('sousTitreListe', () => {
  const exemple: Fiche = { id: 'e', est_exemple: true };
  const fiche: Fiche = { id: 'f', est_exemple: false };
  it.each<[Fiche[], boolean, string]>([
    [[], false, '0 élément'],
    [[fiche], false, '1 élément'],
    [[exemple, exemple, exemple], false, '3 éléments (exemples)'],
    [[exemple, fiche], true, '2 éléments · Lecture seule'],
    [[exemple], true, '1 élément (exemples) · Lecture seule'],
  ])('%j (lecture seule : %s)', (affichees, lectureSeule, texte) => {
    expect(sousTitreListe(affichees, lectureSeule)).toBe(texte);
  });
});
