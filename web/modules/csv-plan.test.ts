import { describe, expect, it } from 'vitest';
import { moduleParId } from '../domaine/catalogue';
import { ErreurCsv } from './csv-analyse';
import { texteCsv } from './csv-ecriture';
import { lireCsv } from './csv-lecture';
import { bilanPlan, messageImport, planifierImport, type PlanImport } from './csv-plan';
import { avecChampsCalcules } from '../domaine/nouvelle-fiche';
import type { DefinitionModule, Fiche } from '../domaine/types';

const loyers = moduleParId('module3') as DefinitionModule;

const quittance = (id: string, code: string, autres: Fiche = {}): Fiche =>
  avecChampsCalcules(loyers, {
    id,
    op_uuid: `op-${id}`,
    version_enregistrement: 2,
    code_quittance: code,
    date_echeance: '05/11/2026',
    date_paiement: '04/11/2026',
    logement_locataire: 'LOG-1 — Awa',
    periode_loyer: 'Novembre 2026',
    quantite: 1,
    prix_unitaire: 150000,
    montant_verse: 150000,
    statut: 'Payé — Quittance émise',
    ...autres,
  });

const STOCKEES = [
  quittance('q1', 'LOY-1'),
  quittance('q2', 'LOY-2', { prix_unitaire: 65000, montant_verse: 40000, statut: 'Paiement partiel', observations: 'solde promis' }),
  // Two copies left by an earlier import that duplicated every line.
  quittance('d1', 'LOY-D'),
  quittance('d2', 'LOY-D'),
];

const planDe = (texte: string, stockees: readonly Fiche[] = STOCKEES) => planifierImport(loyers, stockees, lireCsv(loyers, texte)!);

describe('plan d’import', () => {
  it('un export relu de la même liste ne trouve que des lignes déjà présentes', () => {
    const exemples = loyers.exemples.map((exemple, i) => ({ ...avecChampsCalcules(loyers, exemple), id: `ex${i}`, est_exemple: true }));
    const stockees = [...STOCKEES.slice(0, 3), ...exemples];
    const texte = texteCsv(loyers, stockees, 'Période : du 01/01/2026 au 31/12/2026');
    expect(planDe(texte, stockees)).toEqual({ nouvelles: [], differentes: [], identiques: stockees.length });
  });

  it.each<[string, string, Partial<Record<keyof PlanImport, unknown>>]>([
    ['mêmes valeurs écrites autrement', 'code_quittance;prix_unitaire;date_echeance;observations\nLOY-1;150 000; 05/11/2026 ;', { identiques: 1 }],
    ['colonnes partielles identiques', 'code_quittance;statut\nLOY-2;Paiement partiel', { identiques: 1 }],
    [
      'un montant changé : la fiche et ses calculés, rien d’autre',
      'code_quittance;montant_verse\nLOY-2;65000',
      { differentes: [{ id: 'q2', code_quittance: 'LOY-2', montant_verse: 65000, montant_total: 65000, reste_a_payer: 0 }] },
    ],
    ['un id connu l’emporte sur le code', 'id;code_quittance\nq1;LOY-1-bis', { differentes: [{ id: 'q1', code_quittance: 'LOY-1-bis', montant_total: 150000, reste_a_payer: 0 }] }],
    ['un id inconnu laisse chercher le code', 'id;code_quittance;statut\nzz;LOY-2;Annulé', { differentes: [{ id: 'q2', code_quittance: 'LOY-2', statut: 'Annulé', montant_total: 65000, reste_a_payer: 25000 }] }],
    ['des doublons enregistrés, une ligne identique', 'code_quittance;statut\nLOY-D;Payé — Quittance émise', { identiques: 1 }],
    ['un code inconnu', 'code_quittance;quantite;prix_unitaire;montant_total\nLOY-9;2;1000;999999', { nouvelles: [{ est_exemple: false, code_quittance: 'LOY-9', montant_total: 2000, reste_a_payer: 2000 }] }],
  ])('%s', (_cas, texte, attendu) => {
    expect(planDe(texte)).toMatchObject({ nouvelles: [], differentes: [], identiques: 0, ...attendu });
  });

  it('une mise à jour ne reprend pas l’op_uuid enregistré, pour que l’enregistrement l’écrive', () => {
    const [miseAJour] = planDe('code_quittance;statut\nLOY-1;Annulé').differentes;
    expect(miseAJour).not.toHaveProperty('op_uuid');
    expect(miseAJour).not.toHaveProperty('version_enregistrement');
  });

  it('une ligne sans code devient une fiche neuve au code et à la date du jour', () => {
    const [neuve = {}] = planDe('code_quittance;date_echeance;statut\n;;Annulé').nouvelles;
    expect(neuve.code_quittance).toMatch(/^LOY-\d{4}-\d{4}$/);
    expect(neuve.date_echeance).toMatch(/^\d{2}\/\d{2}\/\d{4}$/);
    expect(neuve).not.toHaveProperty('observations');
  });

  it.each([
    ['un code répété dans le fichier', 'code_quittance\nLOY-1\nLOY-5\n LOY-1', 'Le code LOY-1 figure deux fois dans le fichier : lignes 2 et 4.'],
    ['un export de fiches en double', texteCsv(loyers, STOCKEES), 'Le code LOY-D figure deux fois dans le fichier : lignes 4 et 5.'],
    ['deux lignes pour la même fiche', 'id;code_quittance\nq1;LOY-1-bis\n;LOY-1', 'Les lignes 2 et 3 désignent la même fiche (LOY-1).'],
    [
      'des doublons enregistrés, aucun identique',
      'code_quittance;statut\nLOY-D;Annulé',
      "Ligne 2 : le code LOY-D désigne 2 fiches déjà enregistrées ; supprimez les doublons avant d'importer.",
    ],
  ])('refuse %s', (_cas, texte, message) => {
    expect(() => planDe(texte)).toThrow(new ErreurCsv(message));
  });
});

describe('liens dans un CSV', () => {
  const liee = quittance('q1', 'LOY-1', { code_bail: 'BAIL-1' });
  // A file written before records could be linked: every column but the lease's code.
  const sansLien: DefinitionModule = { ...loyers, champs: loyers.champs.filter((champ) => champ.cle !== 'code_bail') };

  it('un export porte le code du bail en dernière colonne', () => {
    const [entete = '', ligne = ''] = texteCsv(loyers, [liee]).split('\r\n');
    expect([entete.split(';').at(-1), ligne.split(';').at(-1)]).toEqual(['N° contrat bail', 'BAIL-1']);
  });

  it.each<[string, string, readonly Fiche[], Partial<Record<keyof PlanImport, unknown>>]>([
    ['avec la colonne, vers une liste vide : le lien arrive', texteCsv(loyers, [liee]), [], { nouvelles: [expect.objectContaining({ code_bail: 'BAIL-1' })] }],
    ['avec la colonne, relu : identique', texteCsv(loyers, [liee]), [liee], { identiques: 1 }],
    ['avec la colonne, un autre bail : la fiche change de lien', 'code_quittance;N° contrat bail\nLOY-1;BAIL-2', [liee], { differentes: [expect.objectContaining({ id: 'q1', code_bail: 'BAIL-2' })] }],
    ['sans la colonne, relu : identique, le lien reste', texteCsv(sansLien, [liee]), [liee], { identiques: 1 }],
    ['sans la colonne, vers une liste vide : non liée', texteCsv(sansLien, [liee]), [], { nouvelles: [expect.not.objectContaining({ code_bail: expect.anything() })] }],
  ])('%s', (_cas, texte, stockees, attendu) => {
    expect(planDe(texte, stockees)).toMatchObject({ nouvelles: [], differentes: [], identiques: 0, ...attendu });
  });

  it('sans la colonne, une mise à jour laisse le lien enregistré', () => {
    const [miseAJour] = planDe(texteCsv(sansLien, [{ ...liee, montant_verse: 100000 }]), [liee]).differentes;
    expect(miseAJour).toMatchObject({ id: 'q1', montant_verse: 100000, reste_a_payer: 50000 });
    expect(miseAJour).not.toHaveProperty('code_bail');
  });
});

describe('textes de l’import', () => {
  const plan = planDe('code_quittance;statut\nLOY-1;Payé — Quittance émise\nLOY-2;Annulé\nLOY-7;Annulé\nLOY-8;Annulé');
  it.each<[boolean, string]>([
    [true, 'Import CSV terminé : 2 nouvelle(s) ajoutée(s), 1 mise(s) à jour, 1 déjà présente(s) inchangée(s).'],
    [false, 'Import CSV terminé : 2 nouvelle(s) ajoutée(s), 1 différente(s) laissée(s) telle(s) quelle(s), 1 déjà présente(s) inchangée(s).'],
  ])('mettre à jour : %s', (mettreAJour, message) => {
    expect(bilanPlan(plan)).toBe('2 nouvelles, 1 déjà présentes (identiques), 1 différentes');
    expect(messageImport(plan, mettreAJour)).toBe(message);
  });
});
